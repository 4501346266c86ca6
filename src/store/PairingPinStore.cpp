/*
 * Keeps a single PIN under one credential key: storing "no PIN" removes it, and a PIN from a file
 * is stored only when reading finds none.
 */
#include "store/PairingPinStore.h"

#include "platform/CredentialStore.h"

namespace store {

std::optional<QString> readPairingPin() {
    return platform::readCredential(kPairingPinKey);
}

bool isNoPairingPin(const QString& trimmedPin) {
    return trimmedPin.isEmpty() || trimmedPin == QStringLiteral("******");
}

bool storePairingPin(const QString& trimmedPin) {
    if (isNoPairingPin(trimmedPin)) {
        return platform::removeCredential(kPairingPinKey);
    }
    return platform::writeCredential(kPairingPinKey, trimmedPin.left(kPairingPinLength));
}

bool adoptPinFromFile(const QString& trimmedFieldPin) {
    // An unreachable store reads as none too, so the write below then decides the result.
    if (isNoPairingPin(trimmedFieldPin) || readPairingPin()) {
        return true;
    }
    return storePairingPin(trimmedFieldPin);
}

}  // namespace store
