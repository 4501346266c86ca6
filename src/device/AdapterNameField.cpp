#include "device/AdapterNameField.h"

#include <QByteArray>
#include <cstdint>

#include "store/Cp932.h"

namespace device {

int adapterSignedKeyCode(int character) {
    const QByteArray bytes =
        store::cp932::encode(QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1));
    if (bytes.size() == 2) {
        const auto high = static_cast<std::uint8_t>(bytes[0]);
        const auto low = static_cast<std::uint8_t>(bytes[1]);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(high << 8 | low));
    }
    return bytes.size() == 1 ? static_cast<std::uint8_t>(bytes[0]) : character;
}

bool adapterNameKeyAccepted(int character) {
    const int code = adapterSignedKeyCode(character);
    const bool digit = code >= '0' && code <= '9';
    const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    return digit || letter || code == ' ' || code == 8 || code < 32;
}

}  // namespace device
