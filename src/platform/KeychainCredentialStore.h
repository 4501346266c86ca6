#pragma once

#include "platform/CredentialStore.h"

namespace platform {

#include <atomic>

// The user's keychain (Secret Service or KWallet) through QtKeychain, under the program's
// service name. Each call runs to its end before it returns (the program's calls make it on a
// thread of their own). A keychain that is missing, whose prompt was cancelled or that gave no
// answer in time is no longer reachable.
class KeychainCredentialStore : public CredentialStore {
public:
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;
    bool reachable() const override { return m_reachable; }

private:
    std::atomic<bool> m_reachable{true};
};

}  // namespace platform
