#include "common/FieldNumbers.h"

#include <QStringView>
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
    const QStringView view(e);
    Decimal d;
    d.negative = value < 0;
    d.point = view.mid(e.indexOf(u'e') + 1).toInt() + 1;
    const int lead = d.point <= 0 ? 1 - d.point : 0;
    d.digits.reserve(lead + 15 + std::max(0, d.point - 15));
    d.digits.fill(u'0', lead);
    d.digits.append(view.left(1)).append(view.mid(2, 14));
    d.point = std::max(d.point, 1);
    if (d.point > d.digits.size()) {
        d.digits.resize(d.point, u'0');
    }
    return d;
}

QString withoutLeadingZeros(const QString& digits) {
    qsizetype first = 0;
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
    return u'1' + digits;
}

QString withSign(bool negative, const QString& text) {
    const bool zero =
        std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return negative && !zero ? u'-' + text : text;
}

qsizetype digitsFrom(QStringView text, qsizetype& at) {
    const qsizetype first = at;
    while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
        ++at;
    }
    return at - first;
}

bool signAt(QStringView text, qsizetype at) {
    return at < text.size() && (text[at] == u'+' || text[at] == u'-');
}

// An optional sign, digits with at most one point and at least one digit, and an optional
// exponent, as the pattern ^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$ takes it: its
// end also stands before a last line feed. Scanned by hand, so that the first field read of a
// run compiles no pattern.
bool isPlainNumber(QStringView text) {
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    qsizetype at = signAt(text, 0) ? 1 : 0;
    qsizetype digits = digitsFrom(text, at);
    if (at < text.size() && text[at] == u'.') {
        ++at;
        digits += digitsFrom(text, at);
    }
    if (digits == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        at += signAt(text, at) ? 1 : 0;
        if (digitsFrom(text, at) == 0) {
            return false;
        }
    }
    return at == text.size();
}

}  // namespace

std::optional<double> readNumber(const QString& text) {
    const QString trimmed = trimBlanks(text);
    if (!isPlainNumber(trimmed)) {
        return std::nullopt;
    }
    const double value = trimmed.toDouble();
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> wholeNumber16(double value) {
    const double rounded = std::nearbyint(value);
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

// The digits are kept, rounded and cut in place: the captions of a graph ask for many of them.
QString fixedText(double value, int decimals) {
    Decimal d = decimalOf(value);
    QString& digits = d.digits;
    const qsizetype kept = d.point + decimals;
    if (digits.size() <= kept) {
        digits.resize(kept + 1, u'0');
    }
    const bool up = digits[kept] >= u'5';
    digits.truncate(kept);
    if (up) {
        digits = incremented(digits);
    }
    const qsizetype wholeEnd = digits.size() - decimals;
    qsizetype first = 0;
    while (first < wholeEnd - 1 && digits[first] == u'0') {
        ++first;
    }
    const QStringView shown = QStringView(digits).mid(first);
    const bool zero =
        std::none_of(shown.cbegin(), shown.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    QString text;
    text.reserve(shown.size() + 2);
    if (d.negative && !zero) {
        text.append(u'-');
    }
    text.append(shown.first(wholeEnd - first));
    if (decimals > 0) {
        text.append(u'.').append(shown.last(decimals));
    }
    return text;
}

QString cutAfterFirstDecimal(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? text : text.left(point + 2);
}

}  // namespace mainwindow
