#pragma once

namespace store {

// Rounds halves to the even neighbour, as the record's integer conversions do.
int roundHalfEven(double value);

}  // namespace store
