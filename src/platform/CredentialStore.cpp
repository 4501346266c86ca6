#include "platform/CredentialStore.h"

#include "platform/KeychainCredentialStore.h"

namespace platform {

namespace {
std::unique_ptr<CredentialStore>& current() {
    static std::unique_ptr<CredentialStore> store;
    return store;
}
}  // namespace

void CredentialStore::install(std::unique_ptr<CredentialStore> store) {
    current() = std::move(store);
}

CredentialStore& credentialStore() {
    std::unique_ptr<CredentialStore>& store = current();
    if (!store) {
        store = std::make_unique<KeychainCredentialStore>();
    }
    return *store;
}

std::optional<QString> MemoryCredentialStore::read(const QString& key) {
    const auto found = m_secrets.find(key);
    if (found == m_secrets.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryCredentialStore::write(const QString& key, const QString& secret) {
    m_secrets[key] = secret;
    return true;
}

bool MemoryCredentialStore::remove(const QString& key) {
    m_secrets.erase(key);
    return true;
}

}  // namespace platform
