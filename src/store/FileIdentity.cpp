/*
 * Takes a file's identity from one stat call, keeping "nothing there" apart from "cannot be told".
 */
#include "store/FileIdentity.h"

#include <sys/stat.h>
#include <QFile>

#include <cerrno>

namespace store {

namespace {

// Widened before multiplying; 2 s and 5 ns give 2000000005.
qint64 nanoseconds(const timespec& t) {
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

std::optional<FileIdentity> fileIdentity(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // A missing file or folder is a definite answer; other errors, such as a denied folder,
        // give nullopt.
        if (errno == ENOENT || errno == ENOTDIR) {
            return FileIdentity{};
        }
        return std::nullopt;
    }
    FileIdentity id;
    id.exists = true;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.modifiedNs = nanoseconds(st.st_mtim);
    id.changedNs = nanoseconds(st.st_ctim);
    id.accessedNs = nanoseconds(st.st_atim);
    return id;
}

}  // namespace store
