/*
 * Maps a failure to its number by its dynamic type; the serial error is tested first, so its own
 * number is returned before the fixed ones are considered.
 */
#include "device/RuntimeErrorNumber.h"

#include <stdexcept>

#include "platform/PDQComm.h"

namespace device {

namespace {

constexpr int kSubscriptOutOfRange = 9;
constexpr int kInvalidProcedureCall = 5;

}  // namespace

int runtimeErrorNumber(const std::exception& failure) {
    if (const auto* comm = dynamic_cast<const platform::CommError*>(&failure)) {
        return comm->number();
    }
    if (dynamic_cast<const std::out_of_range*>(&failure) != nullptr) {
        return kSubscriptOutOfRange;
    }
    return kInvalidProcedureCall;
}

}  // namespace device
