/*
 * Replaces files by way of a temporary in the same folder and clears away leftover temporaries. A
 * write creates the temporary under a random name, fills and flushes it, renames it over the
 * target and then flushes the folder. The cleanup recognises leftovers by the shape of their
 * names, so the mark and the suffix length are shared by both sides.
 */
#include "store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "store/FileStart.h"

namespace store {

namespace {

const QString kTemporaryMark = QStringLiteral(".tmp~");
constexpr int kTemporaryRandomChars = 6;

QString randomSuffix() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < kTemporaryRandomChars; ++i) {
        // sizeof counts the terminating zero, hence the minus one: the index runs from 0 to 61.
        suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
    }
    return suffix;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop advances by what was taken; a signal
        // before any byte went out just means trying again.
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// The rename is on the disk once the folder is.
void syncFolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    // Keeping the slash makes the folder of "/x" come out as "/" and not as an empty name.
    const QByteArray folder = slash < 0 ? QByteArray(".") : path.left(slash + 1);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here goes unreported, as the rename has already happened.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool isAlnum(QChar c) {
    return c.isDigit() || (c.unicode() < 128 && c.isLetter());
}

// A temporary of the whole-file writer: "<name>.tmp~" and six letters or digits.
bool isTemporaryName(const QString& name) {
    // For "A.FIL.tmp~abc123" this is 16 - 6 - 5 = 5, where the mark begins; 0 or less would leave
    // no file name before it.
    const qsizetype mark = name.size() - kTemporaryRandomChars - kTemporaryMark.size();
    if (mark <= 0 || name.mid(mark, kTemporaryMark.size()) != kTemporaryMark) {
        return false;
    }
    const QString tail = name.right(kTemporaryRandomChars);
    return std::all_of(tail.cbegin(), tail.cend(), isAlnum);
}

// What the earlier writer left: a program file's name, "." and six letters or digits.
bool isEarlierTemporaryName(const QString& name) {
    const qsizetype dot = name.size() - kTemporaryRandomChars - 1;
    if (dot <= 0 || name.at(dot) != u'.') {
        return false;
    }
    const QString tail = name.right(kTemporaryRandomChars);
    if (!std::all_of(tail.cbegin(), tail.cend(), isAlnum)) {
        return false;
    }
    const QString base = name.left(dot);
    for (const char* ending : {".FIL", ".KPF", ".KDF"}) {
        // The size test asks for at least one character before the ending, so ".FIL.abc123" is not
        // matched.
        if (base.size() > 4 && base.endsWith(QLatin1String(ending), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, bool ownerOnly) {
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    // lstat looks at a link itself, so a link is not a regular file here and the result gets a new
    // file's permissions.
    const bool replacing = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = ownerOnly   ? S_IRUSR | S_IWUSR
                        : replacing ? old.st_mode & 07777
                                    : S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    QByteArray temporary;
    int fd = -1;
    // O_EXCL refuses a name already taken, and that error alone leads to another random name; any
    // other one fails at once.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = QFile::encodeName(path + kTemporaryMark + randomSuffix());
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    mode);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }
    // A replaced file's permissions are its own, not what the umask left of them.
    bool written = (!replacing || ownerOnly || ::fchmod(fd, mode) == 0) && writeAll(fd, bytes) &&
                   ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write, and its own
    // error counts as a failure.
    written = ::close(fd) == 0 && written;
    // The rename comes after the flush; the other way round, a power cut could leave the new name
    // on incomplete content.
    if (!written || std::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    syncFolderOf(target);
    return true;
}

QByteArray readWholeFile(const QString& path, bool* ok) {
    QByteArray bytes;
    const bool read = readFileStart(path, -1, bytes) == FileStartRead::Read;
    if (ok) {
        *ok = read;
    }
    return bytes;
}

// Call this while no write into the folder is under way: a temporary still in use matches as well,
// and without it the rename would fail.
void removeInterruptedWrites(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isTemporaryName(name) && !isEarlierTemporaryName(name)) {
            continue;
        }
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        // The Files filter also lists links that point to files; this check leaves them in place.
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            ::unlink(path.constData());
        }
    }
}

}  // namespace store
