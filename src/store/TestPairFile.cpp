#include "store/TestPairFile.h"

#include <unistd.h>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "store/AtomicFile.h"
#include "store/PairJournal.h"

namespace store {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// A complete, flushed file at path holding bytes, with the permissions of like, or the usual
// ones when like is not there.
bool writeDurably(const QString& path, const QByteArray& bytes, const QString& like) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        return false;
    }
    file.close();
    const QFileInfo old(like);
    file.setPermissions(old.exists() ? old.permissions()
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return file.error() == QFileDevice::NoError;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.read(kTestRecordLength);
    if (bytes.isEmpty() || file.error() != QFileDevice::NoError) {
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
