#include "platform/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>
#include <QSemaphore>
#include <QThread>
#include <functional>
#include <memory>

namespace platform {

namespace {

const QString kService = QStringLiteral("pedion");
// A keychain that asks the user to unlock it may take a while; past this the call fails. The
// program's calls wait as long, with the window's events going on.
constexpr int kJobTimeoutMs = 60000;

struct Outcome {
    QSemaphore done;
    QKeychain::Error error = QKeychain::OtherError;
    QString secret;
};

// QtKeychain hands every job to one executor that stays on the thread where the first job
// ran, so all jobs run on one thread that lasts as long as the program.
QThread& keychainThread() {
    static struct Worker {
        QThread thread;
        Worker() { thread.start(); }
        ~Worker() {
            thread.quit();
            thread.wait();
        }
    } worker;
    return worker.thread;
}

// Makes, starts and ends one keychain job on the keychain thread, so that waiting for it pumps
// no event of the caller's thread. The outcome is shared: a job that outlives the timeout still
// has somewhere to report to.
std::shared_ptr<Outcome> runJob(const std::function<QKeychain::Job*()>& makeJob) {
    auto outcome = std::make_shared<Outcome>();
    auto* anchor = new QObject;
    anchor->moveToThread(&keychainThread());
    QMetaObject::invokeMethod(anchor, [outcome, makeJob] {
        QKeychain::Job* job = makeJob();
        QObject::connect(job, &QKeychain::Job::finished, [outcome](QKeychain::Job* finished) {
            outcome->error = finished->error();
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished)) {
                outcome->secret = read->textData();
            }
            outcome->done.release();
        });
        job->start();
    });
    anchor->deleteLater();
    if (!outcome->done.tryAcquire(1, kJobTimeoutMs)) {
        auto failed = std::make_shared<Outcome>();
        failed->error = QKeychain::OtherError;
        return failed;
    }
    return outcome;
}

// Every answer but a done job or a missing entry means the keychain cannot be used.
bool keychainAnswered(QKeychain::Error error) {
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

}  // namespace

std::optional<QString> KeychainCredentialStore::read(const QString& key) {
    const auto outcome = runJob([key] {
        auto* job = new QKeychain::ReadPasswordJob(kService);
        job->setKey(key);
        return job;
    });
    m_reachable = m_reachable && keychainAnswered(outcome->error);
    if (outcome->error != QKeychain::NoError) {
        return std::nullopt;
    }
    return outcome->secret;
}

bool KeychainCredentialStore::write(const QString& key, const QString& secret) {
    const auto outcome = runJob([key, secret] {
        auto* job = new QKeychain::WritePasswordJob(kService);
        job->setKey(key);
        job->setTextData(secret);
        return job;
    });
    m_reachable = m_reachable && keychainAnswered(outcome->error);
    return outcome->error == QKeychain::NoError;
}

bool KeychainCredentialStore::remove(const QString& key) {
    const auto outcome = runJob([key] {
        auto* job = new QKeychain::DeletePasswordJob(kService);
        job->setKey(key);
        return job;
    });
    m_reachable = m_reachable && keychainAnswered(outcome->error);
    return keychainAnswered(outcome->error);
}

}  // namespace platform
