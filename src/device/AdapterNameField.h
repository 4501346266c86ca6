#pragma once

#include <QString>

// The rules of the pairing window's device-name fields.
namespace device {

// How many bytes of code page 932 a device name may take.
constexpr int kAdapterNameBytes = 60;

// The code a typed character has on the system's double-byte code page, read as a signed
// 16-bit number: a double-byte character gives a negative code, a single-byte one its byte.
int adapterSignedKeyCode(int character);

// Whether a typed character may go into a name: digits, ASCII letters, the blank, backspace
// and every code below 32, the double-byte characters among them.
bool adapterNameKeyAccepted(int character);

}  // namespace device
