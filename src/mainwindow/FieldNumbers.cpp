/*
 * Reads numbers from entry-field text and writes numbers back as decimal text. The readers return
 * nullopt for what they cannot take. The writers go through decimalOf and then cut and round
 * strings of digits, so binary noise beyond 15 significant digits never reaches the screen.
 */
#include "mainwindow/FieldNumbers.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "store/TimeText.h"

namespace mainwindow {

using store::trimBlanks;

namespace {

// A value as 15 significant decimal digits with the count of them before the point.
struct Decimal {
    bool negative = false;
    QString digits;
    int point = 0;
};

Decimal decimalOf(double value) {
    const QString e = QString::number(std::fabs(value), 'e', 14);
    Decimal d;
    d.negative = value < 0;
    // 75 is written as 7.50000000000000e+01, which gives the digits 75 followed by 13 zeros and a
    // point after 2 of them.
    d.digits = e.left(1) + e.mid(2, 14);
    d.point = e.mid(e.indexOf(u'e') + 1).toInt() + 1;
    // Keeps at least one digit before the point: 0.05 has point -1, gets two zeros in front and
    // then reads 0.05 with point 1.
    if (d.point <= 0) {
        d.digits.prepend(QString(1 - d.point, u'0'));
        d.point = 1;
    }
    if (d.point > d.digits.size()) {
        d.digits.append(QString(d.point - d.digits.size(), u'0'));
    }
    return d;
}

QString withoutLeadingZeros(const QString& digits) {
    qsizetype first = 0;
    // Stops before the last digit, so "000" becomes "0" and not an empty text.
    while (first < digits.size() - 1 && digits[first] == u'0') {
        ++first;
    }
    return digits.mid(first);
}

// Adds one to a string of decimal digits.
QString incremented(QString digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    // Reached only when all digits were 9: "99" becomes "100".
    return u'1' + digits;
}

QString withSign(bool negative, const QString& text) {
    // A value that rounds to zero loses its minus, so "-0.0" is never shown.
    const bool zero =
        std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return negative && !zero ? u'-' + text : text;
}

}  // namespace

std::optional<double> readNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = trimBlanks(text);
    if (!number.match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    const double value = trimmed.toDouble();
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> wholeNumber16(double value) {
    // Halves go to the even number under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(rounded >= -32768 && rounded <= 32767)) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

std::optional<int> wholeNumber16(const QString& text) {
    const std::optional<double> value = readNumber(text);
    return value ? wholeNumber16(*value) : std::nullopt;
}

QString decimalText(double value) {
    const Decimal d = decimalOf(value);
    QString whole = withoutLeadingZeros(d.digits.left(d.point));
    QString fraction = d.digits.mid(d.point);
    while (fraction.endsWith(u'0')) {
        fraction.chop(1);
    }
    return withSign(d.negative, fraction.isEmpty() ? whole : whole + u'.' + fraction);
}

QString fixedText(double value, int decimals) {
    const Decimal d = decimalOf(value);
    QString fraction = d.digits.mid(d.point);
    // Padded by one digit more than is kept, so the digit that decides the rounding exists.
    fraction.append(QString(qMax<qsizetype>(0, decimals + 1 - fraction.size()), u'0'));
    QString kept = d.digits.left(d.point) + fraction.left(decimals);
    // Halves round away from zero here: 0.25 to one decimal gives 0.3. A carry may lengthen the
    // number, as 9.96 gives "99", then "100", then 10.0.
    if (fraction[decimals] >= u'5') {
        kept = incremented(kept);
    }
    const QString whole = withoutLeadingZeros(kept.left(kept.size() - decimals));
    const QString text = decimals == 0 ? whole : whole + u'.' + kept.right(decimals);
    return withSign(d.negative, text);
}

QString cutAfterFirstDecimal(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    // Cuts without rounding: "12.38" becomes "12.3", and a text without a point stays whole.
    return point < 0 ? text : text.left(point + 2);
}

}  // namespace mainwindow
