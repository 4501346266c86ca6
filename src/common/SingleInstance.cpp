#include "common/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <memory>

namespace shell {

namespace {
struct HeldLock {
    QString path;
    std::unique_ptr<QLockFile> file;
};
HeldLock& heldLock() {
    static HeldLock lock;
    return lock;
}
}  // namespace

QString instanceLockPath(const QString& programFolder) {
    const QByteArray folder = QDir(programFolder).canonicalPath().toUtf8();
    const QByteArray key = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex();
    return QDir::temp().filePath(QStringLiteral("pedion-%1.lock").arg(QString::fromLatin1(key)));
}

bool anotherCopyRunning() {
    const QString path = instanceLockPath(QDir::currentPath());
    HeldLock& held = heldLock();
    if (held.file && held.path == path) {
        return false;
    }
    auto file = std::make_unique<QLockFile>(path);
    // A lock left by a copy that crashed is taken over; a live copy's lock never goes stale.
    file->setStaleLockTime(0);
    if (!file->tryLock(0)) {
        return file->error() == QLockFile::LockFailedError;
    }
    held.path = path;
    held.file = std::move(file);
    return false;
}

}  // namespace shell
