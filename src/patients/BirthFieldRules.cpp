#include "patients/BirthFieldRules.h"

#include "common/FieldNumbers.h"
#include "patients/PanelTextRules.h"
#include "store/TimeText.h"

namespace patients::birth {

namespace {

namespace core = patients::fields;
using store::trimBlanks;

// The year list of a new window starts at the first year the calendar list ever offered.
constexpr int kFirstListedYear = 1866;

// A text of ASCII digits only, as a number; nothing for anything else.
std::optional<int> digitValue(const QString& text) {
    if (!texts::allDigits(text) || text.size() > 9) {
        return std::nullopt;
    }
    return text.toInt();
}

// The last steps of every date field: a typed text must be digits only, then in range; a
// refusal beeps and empties the field, and Enter keeps the focus on it.
FieldOutcome digitsInRange(FieldOutcome out, Trigger trigger, const QString& trimmed,
                           bool inRange) {
    if (trigger != Trigger::Pick && !texts::allDigits(trimmed)) {
        ++out.beeps;
        out.text.clear();
        return out;
    }
    if (!inRange) {
        ++out.beeps;
        out.text.clear();
        out.focusBack = trigger == Trigger::Enter;
        return out;
    }
    out.passed = true;
    return out;
}

// The month and the day share their steps: a two-character field, digits, a range.
FieldOutcome monthDayCheck(Trigger trigger, const QString& text,
                           core::Check (*range)(const QString&), bool beepsOnEmptyPick) {
    FieldOutcome out{text};
    if (trigger != Trigger::Pick && out.text.size() > 2) {
        ++out.beeps;
        out.text = trimBlanks(out.text).left(2);
    }
    const QString trimmed = trimBlanks(out.text);
    if (trimmed.isEmpty()) {
        out.beeps += trigger != Trigger::Pick || beepsOnEmptyPick ? 1 : 0;
        return out;
    }
    return digitsInRange(out, trigger, trimmed, range(trimmed) == core::Check::Passed);
}

}  // namespace

const QStringList& eraNames() {
    static const QStringList names{QStringLiteral("西暦"), QStringLiteral("平成"),
                                   QStringLiteral("昭和"), QStringLiteral("大正"),
                                   QStringLiteral("明治")};
    return names;
}

std::optional<int> eraOfName(const QString& name) {
    const qsizetype index = eraNames().indexOf(name);
    return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

FieldOutcome yearCheck(Trigger trigger, const QString& text, int era, int currentYear,
                       bool emptiesCutYear) {
    FieldOutcome out{text};
    const std::optional<core::YearRange> range = core::yearRange(era, currentYear);
    const int length = era == 0 ? 4 : 2;
    if (trigger != Trigger::Pick && range && out.text.size() > length) {
        out.text = trimBlanks(out.text).left(length);
        if (trigger == Trigger::Enter) {
            ++out.beeps;
            const std::optional<int> cut = digitValue(out.text);
            if (era == 0 && emptiesCutYear && (!cut || *cut < range->first)) {
                out.text.clear();
            }
        }
    }
    const QString trimmed = trimBlanks(out.text);
    if (trimmed.isEmpty()) {
        ++out.beeps;
        return out;
    }
    // A calendar outside the five, from a stored record, takes any year.
    return digitsInRange(
        out, trigger, trimmed,
        !range || core::checkYear(trimmed, era, currentYear) == core::Check::Passed);
}

FieldOutcome monthCheck(Trigger trigger, const QString& text) {
    return monthDayCheck(trigger, text, core::checkMonth, false);
}

FieldOutcome dayCheck(Trigger trigger, const QString& text) {
    return monthDayCheck(trigger, text, core::checkDay, true);
}

DateOutcome birthDateCheck(const core::BirthDate& date, int era, const QDate& today) {
    DateOutcome out;
    if (trimBlanks(date.year).isEmpty() || trimBlanks(date.month).isEmpty() ||
        trimBlanks(date.day).isEmpty()) {
        return out;
    }
    out.ran = true;
    const core::Age age = core::age(date.year, date.month, date.day, era, today);
    if (age.kind == core::Age::Years) {
        out.age = QString::number(age.years);
    } else if (age.kind == core::Age::Unborn) {
        out.age = QString();
        ++out.beeps;
    }
    if (!core::birthDateExists(date, era)) {
        ++out.beeps;
        out.dayEmptied = true;
        out.age = QString();
    }
    // A day its month lacks runs on into the next month, and that day is the one compared.
    const std::optional<int> year = mainwindow::wholeNumber16(date.year);
    const std::optional<int> month = mainwindow::wholeNumber16(date.month);
    const std::optional<int> day = mainwindow::wholeNumber16(date.day);
    const std::optional<int> gregorian = year ? core::gregorianYear(*year, era) : std::nullopt;
    if (gregorian && month && day && *month >= 1 && *month <= 12) {
        const QDate rolled = QDate(*gregorian, *month, 1).addDays(*day - 1);
        out.future = rolled.isValid() && rolled > today;
    }
    return out;
}

QStringList loadedYearList(int currentYear) {
    QStringList years;
    for (int year = kFirstListedYear; year <= currentYear; ++year) {
        years << QString::number(year);
    }
    return years;
}

QStringList eraYearList(int era, int currentYear) {
    QStringList years;
    if (const std::optional<core::YearRange> range = core::yearRange(era, currentYear)) {
        for (int year = range->last; year >= range->first; --year) {
            years << QString::number(year);
        }
    }
    return years;
}

}  // namespace patients::birth
