/*
 * Converts baud rates to and from their 16-bit field.
 */
#include "store/MatBaudField.h"

namespace store {

std::optional<qint16> matBaudField(int rate) {
    if (rate >= 0 && rate <= 32767) {
        return static_cast<qint16>(rate);
    }
    // The limit is 32768 because its negative still fits qint16: 3276800 becomes -32768.
    if (rate > 32767 && rate % 100 == 0 && rate / 100 <= 32768) {
        return static_cast<qint16>(-(rate / 100));
    }
    return std::nullopt;
}

int matBaudRate(qint16 field) {
    return field >= 0 ? field : -100 * int(field);
}

}  // namespace store
