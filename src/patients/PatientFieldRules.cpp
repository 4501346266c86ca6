/*
 * Holds the rules for the patient boxes as functions of text, era and date, with no control
 * touched and no state kept. A key is judged by keyPasses and a finished text by confirm; a date
 * part then goes through checkBox, which tests its own range before asking whether the whole date
 * exists. Era numbers 0 to 4 index the offset, last-year and span tables alike, so the three must
 * keep the same order. Era 0 is the Gregorian calendar, with offset 0 and no limits of its own.
 */
#include "patients/PatientFieldRules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/FieldNumbers.h"
#include "platform/KeyCodes.h"
#include "store/Cp932.h"
#include "store/TimeText.h"

namespace patients::fields {

namespace {

using mainwindow::decimalText;
using mainwindow::readNumber;
using mainwindow::wholeNumber16;
using platform::keys::kBackspace;
using store::trimBlanks;

// Added to a year of the calendar to give the Gregorian year.
constexpr std::array<int, 5> kEraOffset{0, 1988, 1925, 1911, 1867};
// The last year of each era, where the era has ended.
constexpr std::array<int, 5> kEraLastYear{0, 31, 64, 15, 45};

// The first and last Gregorian day of each era; an invalid QDate leaves that end open. 明治's
// first years counted the old lunar calendar, so its start is not checked by day.
struct EraSpan {
    QDate first, last;
};
// Neighbouring spans meet without a gap or overlap: era 2 ends on 7 January 1989 and era 1 begins
// on the 8th.
const std::array<EraSpan, 5> kEraSpan{{
    {},
    {QDate(1989, 1, 8), QDate(2019, 4, 30)},
    {QDate(1926, 12, 25), QDate(1989, 1, 7)},
    {QDate(1912, 7, 30), QDate(1926, 12, 24)},
    {QDate(), QDate(1912, 7, 29)},
}};

bool isDigit(int keyAscii) {
    return keyAscii >= '0' && keyAscii <= '9';
}

// Empty is kept apart from Failed because callers let the user move on from an empty box but empty
// a wrong one. Text that is no whole number fails just like one out of range.
Check checkRange(const QString& text, int low, int high) {
    if (trimBlanks(text).isEmpty()) {
        return Check::Empty;
    }
    const std::optional<int> value = wholeNumber16(text);
    return value && *value >= low && *value <= high ? Check::Passed : Check::Failed;
}

// Drops the last character, both halves of a surrogate pair.
void chopCharacter(QString& text) {
    // The size is tested first, since back() must not be called on an empty string.
    text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
}

// The limit counts code page bytes, not characters, so a kanji uses two of them.
bool fits(const QString& text) {
    return store::cp932::byteLength(text) <= kNameBytes;
}

}  // namespace

int yearLength(int era) {
    return era == 0 ? 4 : 2;
}

bool keyPasses(int box, int keyAscii, const QString& boxText) {
    switch (box) {
        case Year:
        case Month:
        case Day:
        case Serial:
            // Letting codes below 32 through keeps Backspace, code 8, working.
            return isDigit(keyAscii) || keyAscii < 32;
        case Height:
        case Weight:
            return decimalKeyPasses(keyAscii, boxText);
        default:
            return true;
    }
}

bool decimalKeyPasses(int keyAscii, const QString& boxText) {
    return isDigit(keyAscii) || keyAscii == kBackspace ||
           (keyAscii == '.' && !boxText.contains(u'.'));
}

Confirmed trimTwoDecimals(const QString& text) {
    Confirmed result{trimBlanks(text)};
    const qsizetype point = result.text.indexOf(u'.');
    if (point < 0) {
        return result;
    }
    // Digits are cut, not rounded: "12.345" becomes "12.34".
    if (result.text.size() - point - 1 > 2) {
        result.text = result.text.left(point + 3);
    }
    // A second point counts only if it survives the cut: "1.2.3" becomes "1.2." and is refused,
    // while "1.234.5" becomes "1.23" and is accepted.
    result.refused = result.text.indexOf(u'.', point + 1) >= 0;
    return result;
}

Confirmed confirm(int box, const QString& text) {
    if (box == Id || box == Name || box == Order) {
        return {trimBlanks(text)};
    }
    return trimTwoDecimals(text);
}

std::optional<YearRange> yearRange(int era, int currentYear) {
    if (era == 0) {
        return YearRange{currentYear - 150, currentYear};
    }
    if (era < 1 || era > 4) {
        return std::nullopt;
    }
    // In 2024 era 1 would reach year 2024 - 1988 = 36, which its last year then limits to 31. The
    // smaller value wins, so a year still to come is not offered either.
    int last = currentYear - kEraOffset[era];
    if (kEraLastYear[era] != 0) {
        last = std::min(last, kEraLastYear[era]);
    }
    return YearRange{1, last};
}

// The year is not held to the era's length here; yearRange does that.
std::optional<int> gregorianYear(int year, int era) {
    if (era < 0 || era > 4) {
        return std::nullopt;
    }
    return year + kEraOffset[era];
}

Check checkYear(const QString& text, int era, int currentYear) {
    const std::optional<YearRange> range = yearRange(era, currentYear);
    if (!range) {
        return trimBlanks(text).isEmpty() ? Check::Empty : Check::Failed;
    }
    return checkRange(text, range->first, range->last);
}

Check checkMonth(const QString& text) {
    return checkRange(text, 1, 12);
}

Check checkDay(const QString& text) {
    return checkRange(text, 1, 31);
}

bool birthDateExists(const BirthDate& date, int era) {
    const std::optional<int> y = wholeNumber16(date.year);
    const std::optional<int> m = wholeNumber16(date.month);
    const std::optional<int> d = wholeNumber16(date.day);
    // A date that is incomplete or unreadable counts as existing, so the first boxes can pass
    // while the others are still blank. The impossible date is caught once all three can be read.
    if (!y || !m || !d || era < 0 || era > 4) {
        return true;
    }
    const QDate day(*y + kEraOffset[era], *m, *d);
    if (!day.isValid()) {
        return false;
    }
    // A real day can still lie outside its era: year 31, month 5, day 1 of era 1 is 1 May 2019,
    // one day past the end.
    const EraSpan& span = kEraSpan[era];
    return (!span.first.isValid() || day >= span.first) &&
           (!span.last.isValid() || day <= span.last);
}

Check checkBox(int box, const BirthDate& date, int era, int currentYear) {
    Check check = Check::Passed;
    switch (box) {
        case Year:
            check = checkYear(date.year, era, currentYear);
            break;
        case Month:
            check = checkMonth(date.month);
            break;
        case Day:
            check = checkDay(date.day);
            break;
        default:
            return Check::Passed;
    }
    // The three boxes are judged together only after this one's own range has passed. April 31
    // therefore fails although 4 and 31 are each in range, and it fails on whichever date box is
    // being checked.
    if (check == Check::Passed && !birthDateExists(date, era)) {
        return Check::Failed;
    }
    return check;
}

Age age(const QString& year, const QString& month, const QString& day, int era,
        const QDate& today) {
    if (trimBlanks(year).isEmpty() || trimBlanks(month).isEmpty() || trimBlanks(day).isEmpty()) {
        return {};
    }
    const std::optional<int> y = wholeNumber16(year);
    const std::optional<int> m = wholeNumber16(month);
    const std::optional<int> d = wholeNumber16(day);
    if (!y || !m || !d || era < 0 || era > 4) {
        return {Age::Unreadable};
    }
    int years = today.year() - (*y + kEraOffset[era]);
    // Pairs compare the month first, then the day. For a birth on 15 June 2000, 14 June 2024 gives
    // 24 - 1 = 23, and the birthday itself gives 24.
    if (std::pair(today.month(), today.day()) < std::pair(*m, *d)) {
        --years;
    }
    if (years < 0) {
        return {Age::Unborn};
    }
    return {Age::Years, years};
}

std::optional<QString> bmiCaption(const QString& height, const QString& weight) {
    if (trimBlanks(height).isEmpty() || trimBlanks(weight).isEmpty()) {
        return QString();
    }
    const std::optional<double> h = readNumber(height);
    const std::optional<double> w = readNumber(weight);
    if (!h || !w) {
        return std::nullopt;
    }
    // A zero height would divide by zero below; a zero weight is treated the same way and clears
    // the caption.
    if (*h == 0 || *w == 0) {
        return QString();
    }
    const double metres = *h / 100;
    // Height is in centimetres: 170 and 65 give 65 / 2.89 = 22.49..., shown as "22.4" because the
    // text is cut after four characters and not rounded.
    return decimalText(*w / (metres * metres)).left(4);
}

// Compares both texts from the front and from the back to find what was inserted, then shortens
// only that part from its end. The characters around it survive even when the typing was in the
// middle of the name.
std::optional<NameFit> fitName(const QString& before, const QString& after) {
    if (fits(after)) {
        return std::nullopt;
    }
    qsizetype head = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (head < shorter && before[head] == after[head]) {
        ++head;
    }
    qsizetype tail = 0;
    // Bounding the tail by what the head left over keeps the two from overlapping: from "aa" to
    // "aaa" the head takes 2, the tail 0, and one "a" counts as inserted.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    QString inserted = after.mid(head, after.size() - head - tail);
    const QString kept = after.left(head);
    const QString rest = after.right(tail);
    while (!inserted.isEmpty() && !fits(kept + inserted + rest)) {
        chopCharacter(inserted);
    }
    QString text = kept + inserted + rest;
    // Needed when the text around the insertion is too long by itself, as it can be if `before`
    // did not fit either; the end of the name is then cut.
    while (!fits(text)) {
        chopCharacter(text);
    }
    // The caret goes behind what is left of the insertion, but not past the end, which the last
    // loop may have moved forward.
    return NameFit{text, static_cast<int>(std::min(kept.size() + inserted.size(), text.size()))};
}

}  // namespace patients::fields
