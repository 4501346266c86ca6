#pragma once

#include <cmath>

namespace platform {

// std::nearbyint under the default rounding, without a library call for the positions of a
// plot: adding 2^52 leaves no fraction to a number below it, rounded to the nearest even.
inline double nearestWhole(double x) {
    constexpr double kNoFraction = 4503599627370496.0;
    return x >= 0 && x < kNoFraction ? (x + kNoFraction) - kNoFraction : std::nearbyint(x);
}

}  // namespace platform
