#pragma once

#include "platform/CredentialStore.h"

namespace platform {

// The user's keychain (Secret Service or KWallet) through QtKeychain, under the program's
// service name. Each call runs to its end before it returns; the caller's window events are
// not pumped meanwhile.
class KeychainCredentialStore : public CredentialStore {
public:
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;
};

}  // namespace platform
