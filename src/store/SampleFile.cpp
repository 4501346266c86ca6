#include "store/SampleFile.h"

#include <QFile>

#include <algorithm>

#include "store/AtomicFile.h"

namespace store {

SampleFileContent decodeSampleFile(const QByteArray& bytes) {
    SampleFileContent content;
    // A trailing part record cannot carry a whole count, so the last whole record is taken.
    const qsizetype wholeRecords = bytes.size() / kSampleRecordLength;
    if (wholeRecords == 0) {
        return content;
    }
    const auto recordAt = [&bytes](qsizetype k) {
        return decodeSampleRecord(bytes.constData() + k * kSampleRecordLength);
    };
    content.lastIndex = recordAt(wholeRecords - 1).Last_Index;
    if (content.lastIndex < 0) {
        return content;
    }
    // A count beyond the records the file holds is read as far as the file goes, so a corrupt
    // count never sizes a series the file cannot fill.
    content.lastIndex = qint32(std::min<qsizetype>(content.lastIndex, wholeRecords - 1));
    const qsizetype count = qsizetype(content.lastIndex) + 1;
    content.samples.reserve(count);
    for (qsizetype k = 0; k < count; ++k) {
        content.samples.push_back(recordAt(k));
    }
    return content;
}

SampleFileContent readSampleFile(const QString& path, qint32 mostIndex) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const qint64 wanted =
        (qint64(std::clamp(mostIndex, 0, kSampleIndexLimit)) + 1) * kSampleRecordLength;
    // Sized by what the file holds, not by the most a reading may take.
    const QByteArray bytes = file.read(std::min(wanted, file.size()));
    if (file.error() != QFileDevice::NoError) {
        return {};
    }
    SampleFileContent content = decodeSampleFile(bytes);
    content.cut = file.size() > wanted;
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
