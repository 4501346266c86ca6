#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace platform {

// The protected per-user store of secrets, by key. The program reaches it through
// credentialStore(): the user's keychain, or the store a test installed.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // The secret under key; none when the store holds none or cannot be reached.
    virtual std::optional<QString> read(const QString& key) = 0;
    // Keeps secret under key, replacing an earlier one; false when the store refused it.
    virtual bool write(const QString& key, const QString& secret) = 0;
    // Forgets the secret under key; true also when there was none.
    virtual bool remove(const QString& key) = 0;

    // Puts store in place of the current one; nullptr brings back the user's keychain.
    static void install(std::unique_ptr<CredentialStore> store);
};

CredentialStore& credentialStore();

// A store that lives in memory only: tests install it so that no test reaches the user's
// keychain.
class MemoryCredentialStore : public CredentialStore {
public:
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

    const std::map<QString, QString>& secrets() const { return m_secrets; }

private:
    std::map<QString, QString> m_secrets;
};

}  // namespace platform
