#include "store/FileStart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

#include <cerrno>

namespace store {

namespace {

// Reads from fd until limit bytes or the end of the file; false on a read error.
bool readUpTo(int fd, qsizetype limit, QByteArray& bytes) {
    struct stat st {};
    const qsizetype expected = ::fstat(fd, &st) == 0 ? qsizetype(st.st_size) : 0;
    bytes.resize(limit >= 0 ? limit : expected + 1);
    qsizetype got = 0;
    while (limit < 0 || got < limit) {
        if (got == bytes.size()) {
            bytes.resize(2 * got);
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    bytes.truncate(got);
    return true;
}

}  // namespace

FileStartRead readFileStart(const QString& path, qsizetype limit, QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        struct stat st {};
        return ::stat(name.constData(), &st) == 0 ? FileStartRead::Unreadable
                                                  : FileStartRead::Missing;
    }
    QByteArray read;
    const bool ok = readUpTo(fd, limit, read);
    ::close(fd);
    if (!ok) {
        return FileStartRead::Unreadable;
    }
    bytes = read;
    return FileStartRead::Read;
}

}  // namespace store
