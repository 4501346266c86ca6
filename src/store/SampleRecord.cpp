#include "store/SampleRecord.h"

#include <QtEndian>

#include <cstring>

#include "store/Cp932.h"
#include "store/RecordIO.h"
#include "store/SampleRecords.h"
#include "store/SharedClock.h"

namespace store {

namespace {

constexpr int kDaySeconds = 86400;
constexpr int kClockTextLength = 8;

// The value of two decimal digits, or -1.
int twoDigits(const char* p) {
    const unsigned high = unsigned(p[0] - '0');
    const unsigned low = unsigned(p[1] - '0');
    return high <= 9 && low <= 9 ? int(high * 10 + low) : -1;
}

// The seconds of an 8-byte "hh:mm:ss" of the day, or -1 for any other field.
int clockSeconds(const char* p) {
    if (p[2] != ':' || p[5] != ':') {
        return -1;
    }
    const int h = twoDigits(p);
    const int m = twoDigits(p + 3);
    const int s = twoDigits(p + 6);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) {
        return -1;
    }
    return h * 3600 + m * 60 + s;
}

// A time field that is no clock time, as RecordReader::rawText reads it.
QString otherTimeField(const char* p) {
    const void* zero = std::memchr(p, '\0', kClockTextLength);
    const qsizetype length = zero ? static_cast<const char*>(zero) - p : kClockTextLength;
    bool ascii = length > 0;
    for (qsizetype k = 0; k < length && ascii; ++k) {
        ascii = static_cast<unsigned char>(p[k]) < 0x80;
    }
    // Code page 932 keeps the ASCII bytes as they are.
    return ascii ? QString::fromLatin1(p, length) : cp932::decode(QByteArray(p, length));
}

quint64 fieldBits(const char* p) {
    quint64 bits;
    std::memcpy(&bits, p, sizeof bits);
    return qFromLittleEndian(bits);
}

// The field bits of the clock time a second after the one `bits` holds, 00:00:00 after
// 23:59:59: each digit from the last steps on or, at its highest, turns to 0 and carries.
quint64 nextClockBits(quint64 bits) {
    constexpr int kDigitPlaces[] = {7, 6, 4, 3, 1, 0};
    for (const int place : kDigitPlaces) {
        const int shift = 8 * place;
        const auto digit = char((bits >> shift) & 0xff);
        char highest = place == 6 || place == 3 ? '5' : '9';
        if (place == 1) {
            highest = char((bits & 0xff) == '2' ? '3' : '9');
        } else if (place == 0) {
            highest = '2';
        }
        if (digit < highest) {
            return bits + (quint64(1) << shift);
        }
        bits -= quint64(digit - '0') << shift;
    }
    return bits;
}

}  // namespace

Sample_Record decodeSampleRecord(const char* record) {
    const int seconds = clockSeconds(record + 4);
    return {qFromLittleEndian<qint16>(record), qFromLittleEndian<qint16>(record + 2),
            seconds >= 0 ? clockTextOf(seconds) : otherTimeField(record + 4),
            qFromLittleEndian<qint32>(record + 12)};
}

// Decodes `count` records at `records` into `to` on, which may be where they lie themselves: each
// record is read whole before its 12 bytes are written, never past its own start.
void decodeRecordsTo(const char* records, qsizetype count, SampleRecords::Packed* to,
                     SampleRecords& out) {
    // A test's times mostly run a second apart: a field that is the clock time after the last
    // one is known by one comparison. Any clock time will do to start.
    int nextSeconds = 0;
    quint64 nextBits = fieldBits("00:00:00");
    const char* const end = records + count * kSampleRecordLength;
    for (const char* r = records; r != end; r += kSampleRecordLength, ++to) {
        const quint64 bits = fieldBits(r + 4);
        const int seconds = bits == nextBits ? nextSeconds : clockSeconds(r + 4);
        const std::uint32_t time =
            seconds >= 0 ? std::uint32_t(seconds) : out.otherCode(otherTimeField(r + 4));
        *to = {qFromLittleEndian<qint16>(r), qFromLittleEndian<qint16>(r + 2), time,
               qFromLittleEndian<qint32>(r + 12)};
        if (seconds < 0) {
            continue;
        }
        // The last digit steps on without a carry nine times out of ten, and carries only into
        // the tens of seconds 59 times out of 60.
        constexpr int kLastDigitShift = 8 * (kClockTextLength - 1);
        constexpr int kTensShift = kLastDigitShift - 8;
        const bool lastSteps = (bits >> kLastDigitShift) < quint64('9');
        if (lastSteps || ((bits >> kTensShift) & 0xff) < quint64('5')) {
            // Chosen without a jump: the last digit's wrap comes too often to be foreseen.
            const quint64 stepped = bits + (quint64(1) << kLastDigitShift);
            const quint64 carried =
                bits + (quint64(1) << kTensShift) - (quint64(9) << kLastDigitShift);
            nextBits = lastSteps ? stepped : carried;
        } else {
            nextBits = nextClockBits(bits);
        }
        nextSeconds = seconds + 1 == kDaySeconds ? 0 : seconds + 1;
    }
}

void decodeSampleRecords(const char* records, qsizetype count, SampleRecords& out) {
    const std::size_t first = out.m_records.size();
    out.m_records.resize(first + std::size_t(count));
    decodeRecordsTo(records, count, out.m_records.data() + first, out);
}

void decodeRecordRoom(SampleRecords& out, qsizetype count) {
    decodeRecordsTo(out.recordRoom(), count, out.m_records.data(), out);
    out.m_records.resize(std::size_t(count));
}

Sample_Record decodeSampleRecord(const QByteArray& bytes) {
    if (bytes.size() >= kSampleRecordLength) {
        return decodeSampleRecord(bytes.constData());
    }
    const RecordReader in(bytes);
    Sample_Record r;
    r.Spo2 = in.i16(0);
    r.Pulse = in.i16(2);
    r.Time = in.rawText(4, 8);
    r.Last_Index = in.i32(12);
    return r;
}

QByteArray encodeSampleRecord(const Sample_Record& r) {
    QByteArray bytes(kSampleRecordLength, '\0');
    RecordWriter out(bytes);
    out.setI16(0, r.Spo2);
    out.setI16(2, r.Pulse);
    out.setText(4, 8, r.Time);
    out.setI32(12, r.Last_Index);
    return bytes;
}

}  // namespace store
