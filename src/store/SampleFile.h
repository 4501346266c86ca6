#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "store/SampleRecord.h"
#include "store/SampleRecords.h"

// The .KDF file of a test: record k + 1 holds sample k, for k = 0 to N, and every record
// carries N. There is no header; readers take N from the last record.
namespace store {

// The highest sample index a stored test can have: six days (the longest span its record's
// times give) of samples a second apart. A longer file is read up to it.
constexpr qint32 kSampleIndexLimit = 6 * 86400;

// A sample file as read, as far as it goes.
struct SampleFileContent {
    // N as the last whole record carries it; -1 when the file holds no whole record.
    qint32 lastIndex = -1;
    // Sample k in element k: records 1 .. N + 1, or fewer when the file ends sooner (a count
    // that disagrees with the length never makes the reader go past the file's end, nor
    // allocate more than the file holds).
    SampleRecords samples;
    // The file holds records beyond those a bounded reading took.
    bool cut = false;
};

SampleFileContent decodeSampleFile(const QByteArray& bytes);
// A missing or unreadable file reads as empty; the file is never created or changed. Only the
// records of samples 0 .. mostIndex (at most kSampleIndexLimit) are read.
SampleFileContent readSampleFile(const QString& path, qint32 mostIndex = kSampleIndexLimit);

// The bytes of a sample file holding exactly these records, in order.
QByteArray encodeSampleFile(const std::vector<Sample_Record>& records);
// Replaces the file as a whole, so that no record of a longer earlier file stays behind the new
// last one (a reader would take its stale count).
bool writeSampleFile(const QString& path, const std::vector<Sample_Record>& records);

}  // namespace store
