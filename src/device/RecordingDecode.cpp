/*
 * Corrects a recording's start clock, decodes its samples from digit text and judges whether
 * enough of them were measured. The functions hold no state: decodeSamples fills the caller's
 * arrays and returns the last index, which unmeasuredCount and recordingInvalid then work from.
 */
#include "device/RecordingDecode.h"

#include "device/DigitText.h"
#include "platform/Dora.h"
#include "store/TimeText.h"

namespace device {

namespace {

constexpr qint32 kRecDecodeDaySeconds = 86400;

void recDecodeStore(std::vector<int>& values, int index, int value) {
    // A negative value or an index past the array is dropped, so the caller's earlier content
    // stays; the caller should prepare the arrays beforehand.
    if (value >= 0 && index < int(values.size())) {
        values[std::size_t(index)] = value;
    }
}

}  // namespace

QString movedDate(const QString& date, int days) {
    const qint32 day = platform::dora::JDate2Num(date);
    // Day number 0 stands for an unreadable date, and the text is then returned untouched.
    return day == 0 || days == 0 ? date : platform::dora::JNum2Date(day + days);
}

bool rowShowsNoDuration(const QString& row) {
    const QString zero = QStringLiteral("00:00:00");
    return store::trimBlanks(row.mid(36, 8)) == zero || store::trimBlanks(row.mid(39, 8)) == zero;
}

RecordingClock correctedClock(const RecordingClock& clock, qint32 offset, const QString& sign) {
    const qint32 seconds = platform::dora::Time2Num(clock.time);
    if (seconds < 0) {
        return clock;
    }
    qint32 shifted = seconds;
    if (sign == QStringLiteral("＋")) {
        shifted = seconds - offset;
    } else if (sign == QStringLiteral("－")) {
        shifted = seconds + offset;
    } else {
        return clock;
    }
    int days = 0;
    // With "＋" and an offset of 600, 00:05:00 is 300 and becomes -300, then 86100, which is
    // 23:55:00 of the day before.
    while (shifted < 0) {
        shifted += kRecDecodeDaySeconds;
        --days;
    }
    while (shifted >= kRecDecodeDaySeconds) {
        shifted -= kRecDecodeDaySeconds;
        ++days;
    }
    return {movedDate(clock.date, days), platform::dora::Num2Time(shifted)};
}

qint32 nextSampleClock(qint32 seconds, int interval) {
    const qint32 next = seconds + interval;
    // One subtraction is enough for an interval of up to a day: 86398 plus 4 gives 2.
    return next >= kRecDecodeDaySeconds ? next - kRecDecodeDaySeconds : next;
}

DecodeResult decodeSamples(const QByteArray& dump, qint64 startPos, qint64 endPos,
                           SampleLayout layout, qint32 firstClock, int interval,
                           DecodedSamples out) {
    DecodeResult result;
    qint64 cursor = startPos;
    qint32 clock = firstClock;
    int index = 0;
    // The body runs before the test, so one sample is decoded even when endPos is not after
    // startPos. A Nonin recording from 1 to 28 moves through 10 and 19 to 28, which gives three
    // samples and lastIndex 2.
    do {
        if (layout == SampleLayout::Ubix) {
            recDecodeStore(out.spo2, index, groupValue(dump, cursor));
            recDecodeStore(out.pulse, index, groupValue(dump, cursor + 3));
            cursor += 6;
        } else {
            recDecodeStore(out.pulse, index, groupValue(dump, cursor));
            recDecodeStore(out.spo2, index, groupValue(dump, cursor + 3));
            cursor += 9;
        }
        if (index < int(out.time.size())) {
            out.time[std::size_t(index)] = platform::dora::Num2Time(clock);
        }
        result.lastIndex = index;
        const qint32 next = nextSampleClock(clock, interval);
        // A midnight counts only when another sample follows it, so the day count belongs to the
        // last sample and not to the clock after it.
        if (next < clock && cursor < endPos) {
            ++result.daysPassed;
        }
        clock = next;
        ++index;
    } while (cursor < endPos);
    return result;
}

bool recordingStartMissing(const QByteArray& dump, qint64 startPos) {
    // Positions count from 1, so a start equal to the dump's size is still inside.
    return startPos < 1 || startPos > dump.size();
}

int unmeasuredCount(const std::vector<int>& spo2, int lastIndex) {
    int count = 0;
    for (int i = 0; i <= lastIndex && i < int(spo2.size()); ++i) {
        const int value = spo2[std::size_t(i)];
        if (value < 20 || value > 100) {
            ++count;
        }
    }
    return count;
}

bool recordingInvalid(int lastIndex, int unmeasured) {
    // For lastIndex 1000 the limit is 990, so 992 unmeasured samples make the recording invalid
    // and 991 do not.
    return double(lastIndex) * 0.99 < double(unmeasured - 1);
}

}  // namespace device
