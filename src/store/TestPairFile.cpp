#include "store/TestPairFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "store/AtomicFile.h"
#include "store/FileStart.h"
#include "store/PairJournal.h"

namespace store {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// A complete, flushed file at path holding bytes, made anew (never written through a link
// that stands there), with the permissions of like, or those the umask leaves when like is not
// a file.
bool writeDurably(const QString& path, const QByteArray& bytes, const QString& like) {
    const QByteArray name = native(path);
    ::unlink(name.constData());
    struct stat old {};
    const bool likeFile = ::lstat(native(like).constData(), &old) == 0 && S_ISREG(old.st_mode);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    if (fd < 0) {
        return false;
    }
    QFile file;
    bool written = file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                   file.write(bytes) == bytes.size() && ::fsync(fd) == 0 &&
                   (!likeFile || ::fchmod(fd, old.st_mode & 07777) == 0);
    file.close();
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(name.constData());
    }
    return written;
}

// A second name for the file at path (a hard link, or a copy where links are not possible).
bool keepSpare(const QString& path, const QString& spare) {
    QFile::remove(spare);
    return ::link(native(path).constData(), native(spare).constData()) == 0 ||
           QFile::copy(path, spare);
}

// Renames from over to, replacing it in one step.
bool replaceFile(const QString& from, const QString& to) {
    return std::rename(native(from).constData(), native(to).constData()) == 0;
}

}  // namespace

bool readTestRecordFile(const QString& path, Test_Record& record) {
    QByteArray bytes;
    if (readFileStart(path, kTestRecordLength, bytes) != FileStartRead::Read || bytes.isEmpty()) {
        return false;
    }
    record = decodeTestRecord(bytes);
    return true;
}

SampleFileContent readTestSamples(const QString& path, const Test_Record& record) {
    return readSampleFile(path, record.Sample_Count > 0 ? record.Sample_Count : kSampleIndexLimit);
}

bool writeTestRecordFile(const QString& path, const Test_Record& record) {
    return writeFileAtomically(path, encodeTestRecord(record));
}

bool writeTestPair(const QString& samplePath, const QByteArray& sampleBytes,
                   const QString& recordPath, const QByteArray& recordBytes) {
    const QString stagedSamples = journal::stagedPath(samplePath);
    const QString stagedRecord = journal::stagedPath(recordPath);
    const QString spare = journal::sparePath(samplePath);
    const QString marker = journal::commitMarkerPath(recordPath);
    const bool hadSamples = QFileInfo::exists(samplePath);
    const auto abandon = [&] {
        QFile::remove(marker);
        QFile::remove(spare);
        QFile::remove(stagedSamples);
        QFile::remove(stagedRecord);
        return false;
    };
    if (!writeDurably(stagedSamples, sampleBytes, samplePath) ||
        !writeDurably(stagedRecord, recordBytes, recordPath) ||
        (hadSamples && !keepSpare(samplePath, spare)) ||
        !writeDurably(marker, journal::markerText(QFileInfo(samplePath).fileName(), hadSamples),
                      QString())) {
        return abandon();
    }
    // The marker stands: the new pair is decided, and each rename completes it.
    if (!replaceFile(stagedSamples, samplePath) || !replaceFile(stagedRecord, recordPath)) {
        const QString rollback = journal::rollbackMarkerPath(recordPath);
        journal::runMarker(native(replaceFile(marker, rollback) ? rollback : marker));
        return abandon();
    }
    QFile::remove(spare);
    QFile::remove(marker);
    return true;
}

void finishInterruptedPairWrites(const QString& folder) {
    journal::finishInterruptedWrites(folder);
}

}  // namespace store
