#pragma once

#include <QByteArray>
#include <QString>

// One sample of a .KDF file: 16 bytes, little-endian, no padding.
namespace store {

constexpr int kSampleRecordLength = 16;

struct Sample_Record {
    qint16 Spo2 = 0;        // 0: %, or 254/255 (no value), 355 (inside a rest)
    qint16 Pulse = 0;       // 2
    QString Time;           // 4, Text 8 "hh:mm:ss", up to its first NUL, blanks kept
    qint32 Last_Index = 0;  // 12, N: the index of the file's last sample, in every record
};

// A record shorter than 16 bytes reads as far as it goes.
Sample_Record decodeSampleRecord(const QByteArray& bytes);
// A whole record at `record`. A clock time "hh:mm:ss" reads as a shared text that the program
// never frees, so a long file's times cost no allocation.
Sample_Record decodeSampleRecord(const char* record);
QByteArray encodeSampleRecord(const Sample_Record& r);

}  // namespace store
