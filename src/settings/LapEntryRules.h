#pragma once

#include <QString>
#include <optional>

// The lap tab's entry rules: a standard lap time put into the "mm分ss秒" form, and the standard
// speeds written with a fixed number of decimals.
namespace settings {

// What Enter makes of a standard lap time box's text; nothing when it is already in the
// "mm分ss秒" form. Digits are read as minutes and seconds ("530", "5.3" and "0530" are 5 minutes
// 30 seconds), surplus seconds carry into the minutes and minutes wrap below 60. A minutes or
// seconds part that is not made of digits counts as 0.
std::optional<QString> normalisedLapTime(const QString& boxText);

// A number written with exactly `decimals` decimals ("4" gives "4.00" for two); a text that is
// not a number, or is empty, is returned as it was.
QString fixedDecimals(const QString& text, int decimals);

}  // namespace settings
