#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace platform {

// The protected per-user store of secrets, by key. The program reaches it through the calls
// below: the user's keychain, or the store a test installed.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // The secret under key; none when the store holds none or cannot be reached.
    virtual std::optional<QString> read(const QString& key) = 0;
    // Keeps secret under key, replacing an earlier one; false when the store refused it.
    virtual bool write(const QString& key, const QString& secret) = 0;
    // Forgets the secret under key; true also when there was none.
    virtual bool remove(const QString& key) = 0;
    // False once the store found that it cannot be reached (no keychain, its prompt cancelled);
    // called after a call has returned, from the thread that made it.
    virtual bool reachable() const { return true; }

    // Puts store in place of the current one; nullptr brings back the user's keychain. The new
    // store is asked again even if the one before was not there.
    static void install(std::unique_ptr<CredentialStore> store);
};

// The program's calls on the store. Each runs on a thread of its own while the calling thread's
// events go on, and its answer is awaited for at most kCredentialWaitMs (time for the user to
// unlock a keychain). A store that refused a call, cannot be reached or gave no answer in time
// is taken as not there: it is not asked again until the program starts again, and the calls
// answer at once as a refusing store does.
constexpr int kCredentialWaitMs = 60000;
std::optional<QString> readCredential(const QString& key);
bool writeCredential(const QString& key, const QString& secret);
bool removeCredential(const QString& key);
// True the first time it is asked after the store was taken as not there, false after that:
// the operator is told once.
bool takeCredentialAbsenceNotice();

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
