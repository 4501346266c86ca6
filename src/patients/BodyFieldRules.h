#pragma once

#include <QString>

#include "patients/FieldOutcome.h"

// The height and weight fields of the patient entry panel: their bounds and the check that
// confirms a typed value with two decimals.
namespace patients::body {

struct Bounds {
    double low;
    double high;
};
constexpr Bounds kHeight{100, 250};
constexpr Bounds kWeight{20, 150};
// The record keeps six characters of each.
constexpr int kMeasureLength = 6;

// The check on Enter and on leaving: six characters at most (cut with a beep), digits with one
// "." not in front, within the bounds, completed to two decimals. A value that passes goes on
// to the body-mass index.
FieldOutcome measureCheck(const QString& text, Bounds bounds);

}  // namespace patients::body
