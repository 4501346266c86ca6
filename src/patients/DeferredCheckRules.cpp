/*
 * Looks at a field that may still be half typed and answers with beeps and the text to leave in
 * it; `deferredCheck` picks the check by field number. The lower bounds of height and weight are
 * not tested, because 17 may be on its way to 170. Nothing is kept between calls: each check
 * builds a new outcome from the text it is given.
 */
#include "patients/DeferredCheckRules.h"

#include <optional>

#include "common/FieldNumbers.h"
#include "patients/BodyFieldRules.h"
#include "patients/PatientFieldRules.h"
#include "store/TimeText.h"

namespace patients::deferred {

namespace {

using mainwindow::readNumber;
using store::trimBlanks;

void refuseLater(FieldOutcome& out) {
    ++out.beeps;
    out.text.clear();
    out.focusBack = true;
}

FieldOutcome yearLater(const QString& text, int era, int currentYear) {
    FieldOutcome out{text};
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty()) {
        ++out.beeps;
        // The Gregorian calendar leaves this "0" standing. In a calendar with a range the last
        // check reads it as 0, so the field ends empty with a second beep.
        out.text = QStringLiteral("0");
    } else if (trimmed.size() > 3) {
        const std::optional<double> value = readNumber(trimmed);
        if (value && *value > currentYear) {
            refuseLater(out);
            return out;
        }
    }
    if (era == 0) {
        if (out.text.size() > 4) {
            ++out.beeps;
            // A plain number such as 19905 was already refused above as later than the current
            // year. A text like "01990" does come here: it is cut to "0199", reads as 199 and is
            // emptied, without the focus going back.
            out.text = trimBlanks(out.text).left(4);
            const std::optional<double> value = readNumber(out.text);
            if (!value || *value < currentYear - 150) {
                out.text.clear();
            }
        }
        return out;
    }
    const std::optional<patients::fields::YearRange> range =
        patients::fields::yearRange(era, currentYear);
    if (!range) {
        return out;
    }
    const std::optional<double> value = readNumber(out.text);
    if (!value || *value == 0 || *value > range->last) {
        refuseLater(out);
    }
    return out;
}

FieldOutcome monthDayLater(const QString& text, int last) {
    FieldOutcome out{text};
    if (trimBlanks(text).isEmpty()) {
        ++out.beeps;
        return out;
    }
    const std::optional<double> value = readNumber(text);
    if (!value || *value < 1 || *value > last) {
        refuseLater(out);
    }
    return out;
}

// Two decimals behind the first ".", or the first two characters of a text without one.
QString cutToTwoDecimals(const QString& text) {
    const QString trimmed = trimBlanks(text);
    const qsizetype kept = trimmed.indexOf(u'.') + 1;
    return trimmed.left(kept) + trimmed.mid(kept, 2);
}

FieldOutcome measureLater(const QString& text, double limit) {
    FieldOutcome out{text};
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty() || trimmed == QStringLiteral("0")) {
        ++out.beeps;
        out.text.clear();
        return out;
    }
    // Each point adds 1, so "170.5" counts 1 and goes on, while "1.2.3" counts 2 and is emptied. A
    // leading point or any other character passes the limit of 2 by itself.
    int wrong = 0;
    for (const QChar c : trimmed) {
        if ((c >= u'0' && c <= u'9') || c == u'\b') {
            continue;
        }
        if (c == u'.') {
            wrong = trimmed.startsWith(u'.') ? 3 : wrong + 1;
        } else {
            wrong = 4;
        }
    }
    if (wrong >= 2) {
        ++out.beeps;
        out.text.clear();
        return out;
    }
    const std::optional<double> value = readNumber(trimmed);
    // A text that cannot be read as a number is not refused here.
    if (value && *value > limit) {
        out.text.clear();
        ++out.beeps;
        return out;
    }
    const qsizetype point = trimmed.indexOf(u'.');
    if (point >= 0 && trimmed.size() - point - 1 > 2) {
        ++out.beeps;
        out.text = cutToTwoDecimals(out.text);
        out.focusBack = true;
    }
    // Measures the text as already cut: "170.123" has become "170.12", six characters, so no
    // second beep follows.
    if (out.text.size() > 6) {
        ++out.beeps;
        out.text = cutToTwoDecimals(out.text);
        out.focusBack = true;
    }
    return out;
}

}  // namespace

FieldOutcome deferredCheck(int field, const QString& text, int era, int currentYear) {
    switch (field) {
        case 0:
            return yearLater(text, era, currentYear);
        case 1:
            return monthDayLater(text, 12);
        case 2:
            return monthDayLater(text, 31);
        case 3:
            return measureLater(text, body::kHeight.high);
        case 4:
            return measureLater(text, body::kWeight.high);
        default:
            return FieldOutcome{text};
    }
}

}  // namespace patients::deferred
