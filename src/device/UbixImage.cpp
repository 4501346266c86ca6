#include "device/UbixImage.h"

#include <algorithm>
#include <cmath>

#include "device/DigitText.h"
#include "platform/Dora.h"

namespace device {

namespace {

constexpr qint64 kUbixDaySeconds = 86400;
constexpr int kUbixHeaderIndexes = 501;

int ubixByte(const QByteArray& text, qint64 offset) {
    return groupValue(text, 3 * offset + 1);
}

// A byte's decimal text "000".."255".
QString ubixDigits(const QByteArray& text, qint64 offset) {
    const qint64 pos = 3 * offset;
    if (pos < 0 || pos + 3 > text.size()) {
        return {};
    }
    return QString::fromLatin1(text.mid(pos, 3));
}

QString ubixLastTwo(const QByteArray& text, qint64 offset) {
    return ubixDigits(text, offset).right(2);
}

qint32 ubixSampleCount(qint32 startPos, qint32 endPos) {
    return qint32(std::nearbyint(double(endPos - startPos + 3) / 3.0 / 2.0));
}

// Fills end date, end time and interval from the 8-byte block at `offset`; an unknown interval
// code keeps `previousInterval`.
void readUbixHeader(const QByteArray& text, qint64 offset, int previousInterval,
                    UbixRecording& entry) {
    entry.endDate = QLatin1Char('2') + ubixDigits(text, offset) + QLatin1Char('/') +
                    ubixLastTwo(text, offset + 1) + QLatin1Char('/') +
                    ubixLastTwo(text, offset + 2);
    entry.endTime = ubixLastTwo(text, offset + 3) + QLatin1Char(':') +
                    ubixLastTwo(text, offset + 4) + QLatin1Char(':') +
                    ubixLastTwo(text, offset + 5);
    switch (ubixByte(text, offset + 6)) {
        case 0:
            entry.interval = 2;
            break;
        case 1:
            entry.interval = 6;
            break;
        case 2:
            entry.interval = 30;
            break;
        default:
            entry.interval = previousInterval;
            break;
    }
}

}  // namespace

bool setUbixStart(UbixRecording& recording) {
    if (recording.endTime.trimmed() == QLatin1String("55:55:55")) {
        return false;
    }
    const qint64 end = platform::dora::Time2Num(recording.endTime);
    const qint64 duration = qint64(recording.interval) * recording.samples;
    if (end >= duration) {
        recording.startTime = platform::dora::Num2Time(qint32(end - duration));
        recording.startDate = recording.endDate;
        return true;
    }
    if (duration >= end + 4 * kUbixDaySeconds) {
        return true;
    }
    // A start exactly at midnight belongs to that day: "00:00:00", never "24:00:00" a day earlier.
    for (int days = 1; days <= 4; ++days) {
        if (end + kUbixDaySeconds * days >= duration) {
            recording.startTime =
                platform::dora::Num2Time(qint32(end - duration + kUbixDaySeconds * days));
            recording.startDate =
                platform::dora::JNum2Date(platform::dora::JDate2Num(recording.endDate) - days);
            break;
        }
    }
    return true;
}

// The next byte offset from `from` on whose group reads `digits` ("104", "254"), at an even
// offset when `even`; -1 when there is none before `limit`.
qint64 nextGroup(const QByteArray& digitText, const char* digits, qint64 from, qint64 limit,
                 bool even) {
    for (qint64 pos = 3 * from; pos >= 0 && pos < 3 * limit;) {
        pos = digitText.indexOf(digits, pos);
        if (pos < 0 || pos >= 3 * limit) {
            return -1;
        }
        if (pos % 3 == 0 && (!even || (pos / 3) % 2 == 0)) {
            return pos / 3;
        }
        ++pos;
    }
    return -1;
}

UbixScan scanUbixImage(const QByteArray& digitText) {
    UbixScan scan;
    std::vector<int> headerIndex(kUbixHeaderIndexes, 0);
    int next = 1;
    // Bytes past the text (a dump cut short) read as no byte: neither a marker nor the end. The
    // area is searched for its markers and its first end rather than read byte by byte.
    const qint64 bytes = digitText.size() / 3;
    const qint64 area = std::min<qint64>(kUbixRecordingArea, bytes);
    qint64 marker = nextGroup(digitText, "104", 0, area, true);
    qint64 end = nextGroup(digitText, "254", 0, area, false);
    while (marker >= 0 || end >= 0) {
        const bool isEnd = end >= 0 && (marker < 0 || end <= marker);
        const qint64 m = isEnd ? end : marker;
        const bool isMarker = marker == m;
        if (next <= kUbixMaxEntries) {
            UbixRecording entry;
            if (isMarker && m == 0) {
                entry.startPos = 7;
                entry.endPos = -2;
                entry.samples = -1;
            } else {
                entry.startPos = scan.entries.back().endPos + 9;
                entry.endPos = qint32(3 * m - 2);
                entry.samples = ubixSampleCount(entry.startPos, entry.endPos);
            }
            if (isMarker) {
                headerIndex[next] = ubixByte(digitText, m + 1);
            } else {
                scan.lastEntry = next;
            }
            scan.entries.push_back(entry);
        }
        ++next;
        if (isEnd) {
            end = -1;
        }
        if (isMarker) {
            marker = nextGroup(digitText, "104", m + 2, area, true);
        }
    }
    for (int k = 1; k <= scan.count(); ++k) {
        const qint64 header = kUbixHeaderTable + 8 * qint64(std::max(headerIndex[k], 0));
        readUbixHeader(digitText, header, scan.entries[k - 1].interval, scan.entries[k]);
    }
    if (scan.lastEntry > 0) {
        bool headerFound = false;
        for (qint64 p = kUbixLastArea; p < std::min<qint64>(kUbixImageSize, bytes) && !headerFound;
             ++p) {
            if (ubixByte(digitText, p) == kUbixEnd) {
                const int last = scan.lastEntry;
                readUbixHeader(digitText, p - 8, scan.entries[last - 1].interval,
                               scan.entries[last]);
                headerFound = true;
            }
        }
        // An image cut before the last recording's header: the table entry its marker names
        // belongs to another recording, so the recording cannot be timed and is left out.
        if (!headerFound && 3 * qint64(kUbixImageSize) > digitText.size()) {
            scan.entries.resize(std::size_t(scan.lastEntry));
            scan.lastEntry = 0;
        }
    }
    for (int k = 1; k <= scan.count(); ++k) {
        if (!setUbixStart(scan.entries[k])) {
            ++scan.unsetTimes;
        }
    }
    return scan;
}

}  // namespace device
