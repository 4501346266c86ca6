/*
 * Runs each call on the current secret store in a detached thread and waits for its answer with a
 * time limit. One shared state holds the store and whether it is taken as absent; once it is,
 * later calls return without starting a thread. The read, write and remove functions differ only
 * in what they count as a refusal. Installing a store resets the state.
 */
#include "platform/CredentialStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <functional>
#include <thread>

#include "platform/KeychainCredentialStore.h"

namespace platform {

namespace {

struct Current {
    // Shared with the calls still running, so that a store replaced meanwhile outlives them.
    std::shared_ptr<CredentialStore> store;
    bool absent = false;
    bool absenceTold = false;
};

Current& current() {
    static Current state;
    return state;
}

// The keychain store is made at the first call that needs it, so a store installed earlier keeps
// it from being created.
std::shared_ptr<CredentialStore> currentStore() {
    Current& state = current();
    if (!state.store) {
        state.store = std::make_shared<KeychainCredentialStore>();
    }
    return state.store;
}

// Shared by the waiting caller and the worker. The worker writes value and reachable before it
// releases done, and the caller reads them only after acquiring it.
template <class T>
struct CallOutcome {
    QSemaphore done;
    T value{};
    bool reachable = true;
};

// Runs call on a thread of its own; the caller's events go on while it waits. Nothing when the
// store is taken as not there, or becomes so by this call.
template <class T>
std::optional<T> offThread(const std::function<T(CredentialStore&)>& call,
                           const std::function<bool(const T&)>& refused) {
    Current& state = current();
    if (state.absent) {
        return std::nullopt;
    }
    // This copy also tells, after the wait, whether the store was replaced meanwhile.
    const std::shared_ptr<CredentialStore> store = currentStore();
    auto outcome = std::make_shared<CallOutcome<T>>();
    // Captures are by value because the thread may outlast this function: after a timeout it still
    // uses the store and writes its outcome.
    std::thread([store, outcome, call] {
        outcome->value = call(*store);
        outcome->reachable = store->reachable();
        outcome->done.release();
    }).detach();
    QElapsedTimer waited;
    waited.start();
    // Events are processed only on the application's thread; a caller on another thread just
    // waits.
    const bool pumps = QCoreApplication::instance() != nullptr &&
                       QThread::currentThread() == QCoreApplication::instance()->thread();
    // Waits up to 10 ms a turn, so an answer is picked up at once and events run between turns.
    // Handlers run here may call install().
    while (!outcome->done.tryAcquire(1, 10)) {
        if (pumps) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        if (waited.elapsed() > kCredentialWaitMs) {
            state.absent = true;
            return std::nullopt;
        }
    }
    // A store installed while the call ran keeps its own standing.
    if (store != state.store) {
        return outcome->value;
    }
    if (!outcome->reachable || refused(outcome->value)) {
        state.absent = true;
        return std::nullopt;
    }
    return outcome->value;
}

}  // namespace

// With nullptr the store is left empty, and currentStore() makes the keychain store at the next
// call. Clearing absenceTold allows a fresh notice for the new store.
void CredentialStore::install(std::unique_ptr<CredentialStore> store) {
    Current& state = current();
    state.store = std::move(store);
    state.absent = false;
    state.absenceTold = false;
}

std::optional<QString> readCredential(const QString& key) {
    const auto read =
        offThread<std::optional<QString>>([key](CredentialStore& store) { return store.read(key); },
                                          [](const std::optional<QString>&) { return false; });
    // The outer optional is empty when the store gave no answer, the inner one when it has no such
    // secret; callers see both as none. A missing secret is no refusal, so it does not mark the
    // store absent.
    return read ? *read : std::nullopt;
}

bool writeCredential(const QString& key, const QString& secret) {
    // A false from the store marks it absent for later reads and removals too, not just for this
    // write.
    return offThread<bool>(
               [key, secret](CredentialStore& store) { return store.write(key, secret); },
               [](const bool& ok) { return !ok; })
        .value_or(false);
}

bool removeCredential(const QString& key) {
    return offThread<bool>([key](CredentialStore& store) { return store.remove(key); },
                           [](const bool& ok) { return !ok; })
        .value_or(false);
}

bool takeCredentialAbsenceNotice() {
    Current& state = current();
    if (!state.absent || state.absenceTold) {
        return false;
    }
    state.absenceTold = true;
    return true;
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
    // Erasing a key that is not there does nothing, so the answer is true either way.
    m_secrets.erase(key);
    return true;
}

}  // namespace platform
