#include "platform/ReadOpen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace platform {

namespace {

QByteArray realPath(const QByteArray& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

QByteArray joined(const QByteArray& folder, const QByteArray& name) {
    if (folder.isEmpty()) {
        return name;
    }
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The file behind what openat gave: a regular one, with reads that wait for their bytes again.
int keepRegular(int fd) {
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The target of the link `name` of the folder where it lies inside the folder, else empty.
QByteArray targetInFolder(const QByteArray& folder, const QByteArray& name) {
    const QByteArray target = realPath(joined(folder, name));
    QByteArray inside = realPath(folder.isEmpty() ? QByteArrayLiteral(".") : folder);
    if (target.isEmpty() || inside.isEmpty()) {
        return {};
    }
    if (!inside.endsWith('/')) {
        inside += '/';
    }
    return target.startsWith(inside) ? target : QByteArray();
}

constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;

}  // namespace

int openForReadingAt(int folderFd, const QByteArray& folder, const QByteArray& name) {
    struct stat st {};
    if (::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return -1;
    }
    if (!S_ISLNK(st.st_mode)) {
        return keepRegular(::openat(folderFd, name.constData(), kReadFlags));
    }
    // The resolved target is opened without following a link again, so that a link put in its
    // place after the check is not followed either.
    const QByteArray target = targetInFolder(folder, name);
    if (target.isEmpty()) {
        errno = EXDEV;
        return -1;
    }
    return keepRegular(::open(target.constData(), kReadFlags));
}

int openForReading(const QString& path) {
    const QByteArray local = QFile::encodeName(path);
    const qsizetype slash = local.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : local.left(slash + 1);
    const QByteArray name = local.mid(slash + 1);
    if (name.isEmpty()) {
        errno = EINVAL;
        return -1;
    }
    const int folderFd =
        ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return -1;
    }
    const int fd = openForReadingAt(folderFd, folder, name);
    const int error = errno;
    ::close(folderFd);
    errno = error;
    return fd;
}

bool linksOutOfFolder(const QByteArray& folder, const QByteArray& name) {
    struct stat st {};
    return ::lstat(joined(folder, name).constData(), &st) == 0 && S_ISLNK(st.st_mode) &&
           targetInFolder(folder, name).isEmpty();
}

}  // namespace platform
