/*
 * Rounds in the current floating-point mode, by default to even: 2.5 gives 2, 3.5 gives 4.
 */
#include "store/RoundHalfEven.h"

#include <cmath>

namespace store {

int roundHalfEven(double value) {
    return int(std::nearbyint(value));
}

}  // namespace store
