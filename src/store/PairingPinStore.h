#pragma once

#include <QString>
#include <optional>

// The PIN of pairing slot 0 (the adapter's single connection). It lives in the per-user
// credential store: the saver writes the file's PIN field of slot 0 as blanks, and a PIN that an
// older file still holds there is moved into the store by the loader, which blanks the field.
// Without a store that takes it, the PIN stays in that field, the file readable by its owner
// only.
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

// A PIN found in the PIN field of slot 0 of a parameter file (its trimmed text) moves into the
// store, unless the store already holds one, which is the newer. True when the field may then
// be blanked: it held no PIN, or the store holds a PIN now; false while the store refuses it.
bool adoptPinFromFile(const QString& trimmedFieldPin);

}  // namespace store
