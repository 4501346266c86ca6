#include "store/FileStart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include "platform/ReadOpen.h"

namespace store {

PlainFile::PlainFile(const QString& path) : m_fd(platform::openForReading(path)) {}

PlainFile::~PlainFile() {
    if (isOpen()) {
        ::close(m_fd);
    }
}

qint64 PlainFile::size() const {
    struct stat st {};
    return isOpen() && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : -1;
}

qint64 readUpTo(int fd, char* to, qint64 count) {
    qint64 got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, to + got, size_t(count - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    return got;
}

FileStartRead readFileStart(const QString& path, qsizetype limit, QByteArray& bytes) {
    PlainFile file(path);
    if (!file.isOpen()) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? FileStartRead::Unreadable
                                                                     : FileStartRead::Missing;
    }
    // The whole file is read into room one byte larger than its size, which tells its end without
    // a second read unless it grew; the room grows for as long as the file goes on.
    QByteArray read;
    read.resize(limit >= 0 ? limit : std::max<qint64>(file.size(), 0) + 1);
    qsizetype got = 0;
    while (true) {
        const qint64 n = file.read(read.data() + got, read.size() - got);
        if (n < 0) {
            return FileStartRead::Unreadable;
        }
        got += n;
        if (got < read.size() || limit >= 0) {
            break;
        }
        read.resize(2 * read.size());
    }
    read.truncate(got);
    bytes = read;
    return FileStartRead::Read;
}

}  // namespace store
