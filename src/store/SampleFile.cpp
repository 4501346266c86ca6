#include "store/SampleFile.h"

#include <QtEndian>

#include <algorithm>

#include "store/AtomicFile.h"
#include "store/FileStart.h"

namespace store {

namespace {

// N as the last of `wholeRecords` records carries it, as far as they go; -1 for no record. A
// negative N is kept as read and leaves no sample to read.
qint32 lastIndexOf(const char* bytes, qsizetype wholeRecords) {
    if (wholeRecords == 0) {
        return -1;
    }
    const auto last = qFromLittleEndian<qint32>(bytes + wholeRecords * kSampleRecordLength - 4);
    // A count beyond the records the file holds is read as far as the file goes, so a corrupt
    // count never sizes a series the file cannot fill.
    return last < 0 ? last : qint32(std::min<qsizetype>(last, wholeRecords - 1));
}

qsizetype samplesUpTo(qint32 lastIndex) {
    return lastIndex < 0 ? 0 : qsizetype(lastIndex) + 1;
}

SampleFileContent decodeSamples(const char* bytes, qsizetype size) {
    SampleFileContent content;
    // A trailing part record cannot carry a whole count, so the last whole record is taken.
    content.lastIndex = lastIndexOf(bytes, size / kSampleRecordLength);
    decodeSampleRecords(bytes, samplesUpTo(content.lastIndex), content.samples);
    return content;
}

}  // namespace

SampleFileContent decodeSampleFile(const QByteArray& bytes) {
    return decodeSamples(bytes.constData(), bytes.size());
}

SampleFileContent readSampleFile(const QString& path, qint32 mostIndex) {
    PlainFile file(path);
    if (!file.isOpen()) {
        return {};
    }
    const qint64 wanted =
        (qint64(std::clamp(mostIndex, 0, kSampleIndexLimit)) + 1) * kSampleRecordLength;
    // Sized by what the file holds, not by the most a reading may take.
    const qint64 size = file.size();
    if (size < 0) {
        return {};
    }
    const qint64 asked = std::min(wanted, size);
    SampleFileContent content;
    // Read into the records' own storage and decoded there, so that a day's file is not held
    // twice.
    char* const room = content.samples.makeRecordRoom(std::size_t(asked));
    const qint64 read = file.read(room, asked);
    if (read < 0) {
        return {};
    }
    content.lastIndex = lastIndexOf(room, read / kSampleRecordLength);
    decodeRecordRoom(content.samples, samplesUpTo(content.lastIndex));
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
