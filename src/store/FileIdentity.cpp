#include "store/FileIdentity.h"

#include <sys/stat.h>
#include <QFile>

#include <cerrno>
#include <ctime>

namespace store {

namespace {

// Wider than the coarsest timestamps a program folder may sit on (two seconds on FAT).
constexpr qint64 kRecentNs = 3'000'000'000;

qint64 nanoseconds(const timespec& t) {
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

std::optional<FileIdentity> fileIdentity(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return FileIdentity{};
        }
        return std::nullopt;
    }
    // The file system stamps its files with the real clock, not the program's.
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) {
        return std::nullopt;
    }
    FileIdentity id;
    id.exists = true;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.modifiedNs = nanoseconds(st.st_mtim);
    id.changedNs = nanoseconds(st.st_ctim);
    id.recent = nanoseconds(now) - id.modifiedNs < kRecentNs;
    return id;
}

}  // namespace store
