#include "store/SampleFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <memory>

#include "store/AtomicFile.h"

namespace store {

namespace {

SampleFileContent decodeSamples(const char* bytes, qsizetype size) {
    SampleFileContent content;
    // A trailing part record cannot carry a whole count, so the last whole record is taken.
    const qsizetype wholeRecords = size / kSampleRecordLength;
    if (wholeRecords == 0) {
        return content;
    }
    content.lastIndex = qFromLittleEndian<qint32>(bytes + wholeRecords * kSampleRecordLength - 4);
    if (content.lastIndex < 0) {
        return content;
    }
    // A count beyond the records the file holds is read as far as the file goes, so a corrupt
    // count never sizes a series the file cannot fill.
    content.lastIndex = qint32(std::min<qsizetype>(content.lastIndex, wholeRecords - 1));
    decodeSampleRecords(bytes, qsizetype(content.lastIndex) + 1, content.samples);
    return content;
}

}  // namespace

SampleFileContent decodeSampleFile(const QByteArray& bytes) {
    return decodeSamples(bytes.constData(), bytes.size());
}

SampleFileContent readSampleFile(const QString& path, qint32 mostIndex) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return {};
    }
    const qint64 wanted =
        (qint64(std::clamp(mostIndex, 0, kSampleIndexLimit)) + 1) * kSampleRecordLength;
    // Sized by what the file holds, not by the most a reading may take.
    const qint64 size = file.size();
    const qint64 asked = std::min(wanted, size);
    const auto bytes = std::make_unique_for_overwrite<char[]>(std::size_t(asked));
    const qint64 read = file.read(bytes.get(), asked);
    if (read < 0 || file.error() != QFileDevice::NoError) {
        return {};
    }
    SampleFileContent content = decodeSamples(bytes.get(), read);
    content.cut = size > wanted;
    return content;
}

QByteArray encodeSampleFile(const std::vector<Sample_Record>& records) {
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * kSampleRecordLength);
    for (const Sample_Record& r : records) {
        bytes += encodeSampleRecord(r);
    }
    return bytes;
}

bool writeSampleFile(const QString& path, const std::vector<Sample_Record>& records) {
    return writeFileAtomically(path, encodeSampleFile(records));
}

}  // namespace store
