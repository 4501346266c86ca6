#include "store/PairingPinStore.h"

#include "platform/CredentialStore.h"

namespace store {

std::optional<QString> readPairingPin() {
    return platform::credentialStore().read(kPairingPinKey);
}

bool isNoPairingPin(const QString& trimmedPin) {
    return trimmedPin.isEmpty() || trimmedPin == QStringLiteral("******");
}

bool storePairingPin(const QString& trimmedPin) {
    platform::CredentialStore& store = platform::credentialStore();
    if (isNoPairingPin(trimmedPin)) {
        return store.remove(kPairingPinKey);
    }
    return store.write(kPairingPinKey, trimmedPin.left(kPairingPinLength));
}

bool adoptPinFromFile(const QString& trimmedFieldPin) {
    if (isNoPairingPin(trimmedFieldPin) || readPairingPin()) {
        return true;
    }
    return storePairingPin(trimmedFieldPin);
}

}  // namespace store
