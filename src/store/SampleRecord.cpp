#include "store/SampleRecord.h"

#include <QtEndian>

#include <cstring>

#include "store/Cp932.h"
#include "store/RecordIO.h"

namespace store {

namespace {

constexpr int kDaySeconds = 86400;
constexpr int kClockTextLength = 8;

// Every "hh:mm:ss" of a day side by side, made once and never freed: a stored clock time reads
// as a text that points into it, so a day of samples makes no text of its own and copying them
// counts no references.
const char16_t* clockCharacters() {
    static const char16_t* const table = [] {
        auto* characters = new char16_t[std::size_t(kDaySeconds) * kClockTextLength];
        for (int s = 0; s < kDaySeconds; ++s) {
            char16_t* t = characters + std::size_t(s) * kClockTextLength;
            const int parts[] = {s / 3600, s / 60 % 60, s % 60};
            for (int k = 0; k < 3; ++k) {
                t[3 * k] = char16_t(u'0' + parts[k] / 10);
                t[3 * k + 1] = char16_t(u'0' + parts[k] % 10);
                if (k < 2) {
                    t[3 * k + 2] = u':';
                }
            }
        }
        return characters;
    }();
    return table;
}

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

// The time field as RecordReader::rawText reads it, without its cost for the usual forms.
QString timeField(const char* p) {
    if (const int seconds = clockSeconds(p); seconds >= 0) {
        // What QString::fromRawData makes, without its call for every sample.
        return QString(QString::DataPointer(
            nullptr,
            const_cast<char16_t*>(clockCharacters()) + std::size_t(seconds) * kClockTextLength,
            kClockTextLength));
    }
    const void* zero = std::memchr(p, '\0', kClockTextLength);
    const qsizetype length = zero ? static_cast<const char*>(zero) - p : kClockTextLength;
    bool ascii = length > 0;
    for (qsizetype k = 0; k < length && ascii; ++k) {
        ascii = static_cast<unsigned char>(p[k]) < 0x80;
    }
    // Code page 932 keeps the ASCII bytes as they are.
    return ascii ? QString::fromLatin1(p, length) : cp932::decode(QByteArray(p, length));
}

}  // namespace

Sample_Record decodeSampleRecord(const char* record) {
    return {qFromLittleEndian<qint16>(record), qFromLittleEndian<qint16>(record + 2),
            timeField(record + 4), qFromLittleEndian<qint32>(record + 12)};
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
