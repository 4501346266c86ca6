/*
 * Checks a typed height or weight and completes it to two decimals; a step that refuses the text
 * returns at once with its beep, so `passed` is set only for a value that got through them all.
 */
#include "patients/BodyFieldRules.h"

#include "common/FieldNumbers.h"
#include "patients/PanelTextRules.h"
#include "store/TimeText.h"

namespace patients::body {

namespace {

using store::trimBlanks;

// What completes a number to two decimals; the text is never rewritten from its value.
QString twoDecimalSuffix(const QString& trimmed) {
    const qsizetype point = trimmed.indexOf(u'.');
    if (point < 0) {
        return QStringLiteral(".00");
    }
    const qsizetype decimals = trimmed.size() - point - 1;
    // With "170.5" one decimal stands behind the point, so one zero is added; "170." gets two.
    return decimals >= 2 ? QString() : QString(2 - decimals, u'0');
}

}  // namespace

FieldOutcome measureCheck(const QString& text, Bounds bounds) {
    FieldOutcome out{text};
    if (out.text.size() > kMeasureLength) {
        ++out.beeps;
        out.text = trimBlanks(out.text).left(kMeasureLength);
    }
    const QString trimmed = trimBlanks(out.text);
    if (trimmed.isEmpty()) {
        ++out.beeps;
        return out;
    }
    if (!texts::decimalForm(trimmed, false)) {
        ++out.beeps;
        out.text.clear();
        return out;
    }
    const std::optional<double> value = mainwindow::readNumber(trimmed);
    // Both bounds belong to the range: a height of 100 or 250 passes. Only this refusal sends the
    // focus back; a wrong form just empties the field.
    if (!value || *value < bounds.low || *value > bounds.high) {
        ++out.beeps;
        out.text.clear();
        out.focusBack = true;
        return out;
    }
    out.text += twoDecimalSuffix(trimmed);
    out.passed = true;
    return out;
}

}  // namespace patients::body
