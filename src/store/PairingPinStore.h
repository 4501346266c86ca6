#pragma once

#include <QString>
#include <optional>

// The PIN of pairing slot 0 (the adapter's single connection). It lives in the per-user
// credential store, never in the parameter file: the saver writes the file's PIN field of slot 0
// as blanks, and the loader falls back to that field only where the store holds no PIN.
namespace store {

inline const QString kPairingPinKey = QStringLiteral("BT_Pin/0");
// A PIN is at most this many characters.
constexpr int kPairingPinLength = 16;

// The stored PIN of slot 0; none when the store holds none or cannot be reached.
std::optional<QString> readPairingPin();

// Whether the trimmed text of the PIN box means "no PIN": empty or "******".
bool isNoPairingPin(const QString& trimmedPin);

// Keeps the PIN box's trimmed text, cut to 16 characters, as the PIN of slot 0, replacing an
// earlier one; "no PIN" removes the stored one. False when the store refused.
bool storePairingPin(const QString& trimmedPin);

}  // namespace store
