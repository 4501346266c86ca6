#include "store/TestPairFile.h"

#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>

#include "store/AtomicFile.h"

namespace store {

namespace {

// A complete copy of bytes in a temporary file beside path; nullptr when it cannot be made.
std::unique_ptr<QTemporaryFile> stage(const QString& path, const QByteArray& bytes) {
    auto file = std::make_unique<QTemporaryFile>(path + QStringLiteral(".XXXXXX"));
    if (!file->open() || file->write(bytes) != bytes.size() || !file->flush()) {
        return nullptr;
    }
    file->close();
    if (file->error() != QFileDevice::NoError) {
        return nullptr;
    }
    // A temporary file is private to its owner; the test file takes the usual permissions.
    const QFileInfo old(path);
    file->setPermissions(old.exists() ? old.permissions()
                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadUser | QFileDevice::WriteUser |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return file;
}

// A second name for the file at path (a hard link, or a copy where links are not possible).
bool keepSpare(const QString& path, const QString& spare) {
    return ::link(QFile::encodeName(path).constData(), QFile::encodeName(spare).constData()) == 0 ||
           QFile::copy(path, spare);
}

// Renames from over to, replacing it in one step.
bool replaceFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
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
    const std::unique_ptr<QTemporaryFile> samples = stage(samplePath, sampleBytes);
    const std::unique_ptr<QTemporaryFile> record =
        samples ? stage(recordPath, recordBytes) : nullptr;
    if (!record) {
        return false;
    }
    // The old sample file stays reachable under a spare name until the record is in place.
    const bool hadSamples = QFileInfo::exists(samplePath);
    QString spare;
    if (hadSamples) {
        QTemporaryFile spareName(samplePath + QStringLiteral(".XXXXXX"));
        spareName.setAutoRemove(false);
        if (!spareName.open()) {
            return false;
        }
        spare = spareName.fileName();
        spareName.close();
        if (!QFile::remove(spare) || !keepSpare(samplePath, spare)) {
            return false;
        }
    }
    if (!replaceFile(samples->fileName(), samplePath)) {
        if (hadSamples) {
            QFile::remove(spare);
        }
        return false;
    }
    samples->setAutoRemove(false);
    if (!replaceFile(record->fileName(), recordPath)) {
        if (hadSamples) {
            replaceFile(spare, samplePath);
        } else {
            QFile::remove(samplePath);
        }
        return false;
    }
    record->setAutoRemove(false);
    if (hadSamples) {
        QFile::remove(spare);
    }
    return true;
}

}  // namespace store
