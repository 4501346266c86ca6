#pragma once

#include <QString>
#include <optional>

// Numbers read from and written into the entry fields and labels of the main window, the way
// the fields' texts have always been read and shown.
namespace mainwindow {

// The value of a field text with its ordinary blanks trimmed: a decimal number such as "170",
// "65.5", ".5" or "170."; nothing for an empty text or anything else.
std::optional<double> readNumber(const QString& text);

// A value rounded half to even into a 16-bit whole number; nothing outside -32768..32767.
std::optional<int> wholeNumber16(double value);
std::optional<int> wholeNumber16(const QString& text);

// The value with up to 15 significant digits in plain decimal notation, "." as the decimal
// sign, no trailing zeros: 22.4913494809689, 100, 0.5, -3.25.
QString decimalText(double value);

// The value with exactly `decimals` digits behind the point and at least one before it,
// rounded half away from zero on its 15-digit decimal form (2.25 gives 2.3, 0.15 gives 0.2).
QString fixedText(double value, int decimals);

// The text cut after the first digit behind its decimal point, without rounding: 497.56
// gives 497.5; a text without a point is returned as it stands.
QString cutAfterFirstDecimal(const QString& text);

}  // namespace mainwindow
