#pragma once

#include <exception>

namespace device {

// The number a failed step reports to the operator: the serial component's own number, 9 for an
// element outside its array, 5 for any other failure.
int runtimeErrorNumber(const std::exception& failure);

}  // namespace device
