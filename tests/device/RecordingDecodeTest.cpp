/*
 * Checks how a downloaded recording, held as text with three decimal digits per byte, becomes
 * SpO2, pulse and clock values. The decoder takes 1-based text positions and an end just behind
 * the last digit, and fills arrays the caller has sized. Around it stand the clock helpers, which
 * wrap at midnight, and the counts that decide whether a recording is invalid.
 */
#include "device/RecordingDecode.h"

#include <gtest/gtest.h>

using namespace device;

namespace {

// The offset is in seconds.
struct RecDecodeCorrectionCase {
    RecordingClock at;
    qint32 offset;
    const char* sign;
    RecordingClock expected;
};

// Digit text of the given bytes.
QByteArray recDecodeDigits(std::initializer_list<int> bytes) {
    QByteArray text;
    for (const int b : bytes) {
        // The fixed width lets a byte be found by position: 9 becomes "009", so byte n starts at
        // position 3n + 1, counting n from 0.
        text += QByteArray::number(b).rightJustified(3, '0');
    }
    return text;
}

}  // namespace

// The sign ＋ takes the offset off the clock and － adds it. With ±, an empty sign or an empty time,
// date and time stay as they were.
TEST(RecordingDecode, CorrectionMovesTheDateAcrossMidnight) {
    const RecDecodeCorrectionCase cases[] = {
        {{"2020/01/10", "00:30:00"}, 3600, "＋", {"2020/01/09", "23:30:00"}},
        {{"2020/01/10", "10:00:00"}, 3600, "＋", {"2020/01/10", "09:00:00"}},
        {{"2020/03/01", "00:00:00"}, 1, "＋", {"2020/02/29", "23:59:59"}},
        {{"2020/01/10", "23:30:00"}, 3600, "－", {"2020/01/11", "00:30:00"}},
        {{"2020/12/31", "23:00:00"}, 3600, "－", {"2021/01/01", "00:00:00"}},
        {{"2020/01/10", "08:00:00"}, 90, "－", {"2020/01/10", "08:01:30"}},
        {{"2020/01/10", "00:30:00"}, 3600, "±", {"2020/01/10", "00:30:00"}},
        {{"2020/01/10", "00:30:00"}, 3600, "", {"2020/01/10", "00:30:00"}},
        {{"2020/01/10", ""}, 3600, "＋", {"2020/01/10", ""}},
    };
    for (const RecDecodeCorrectionCase& c : cases) {
        const RecordingClock got = correctedClock(c.at, c.offset, QString::fromUtf8(c.sign));
        EXPECT_EQ(got.date, c.expected.date) << c.at.time.toStdString() << " " << c.sign;
        EXPECT_EQ(got.time, c.expected.time) << c.at.time.toStdString() << " " << c.sign;
    }
}

TEST(RecordingDecode, RunningClockStartsTheNextDayAtMidnight) {
    // 86398 + 4 = 86402, less the day's 86400 seconds, is 2; a sum of exactly 86400 becomes 0, not
    // 86400.
    EXPECT_EQ(nextSampleClock(86398, 4), 2);
    EXPECT_EQ(nextSampleClock(86396, 4), 0);
    EXPECT_EQ(nextSampleClock(3600, 2), 3602);
}

TEST(RecordingDecode, NoninSamplesArePulseSpo2AndASkippedByte) {
    // Two bytes of another recording before, then three samples.
    const QByteArray dump = recDecodeDigits({9, 9, 70, 95, 1, 71, 96, 2, 72, 97, 3, 5});
    std::vector<int> spo2(6), pulse(6);
    std::vector<QString> time(6);
    // Position 7 skips two groups of three digits, and 27 digits are three samples of three bytes.
    // The clock starts at 86398, which is 23:59:58, so the second sample falls on the next day and
    // one day is counted.
    const DecodeResult r =
        decodeSamples(dump, 7, 7 + 27, SampleLayout::Nonin, 86398, 4, {spo2, pulse, time});
    EXPECT_EQ(r.lastIndex, 2);
    EXPECT_EQ(r.daysPassed, 1);
    EXPECT_EQ(pulse, (std::vector<int>{70, 71, 72, 0, 0, 0}));
    EXPECT_EQ(spo2, (std::vector<int>{95, 96, 97, 0, 0, 0}));
    EXPECT_EQ(time[0], "23:59:58");
    EXPECT_EQ(time[1], "00:00:02");
    EXPECT_EQ(time[2], "00:00:06");
}

TEST(RecordingDecode, UbixSamplesAreSpo2ThenPulse) {
    const QByteArray dump = recDecodeDigits({96, 80, 97, 81, 98, 82});
    std::vector<int> spo2(3), pulse(3);
    std::vector<QString> time(3);
    // A sample takes two groups here, so 18 digits hold three. The last time is 3600 + 2 * 30 =
    // 3660 seconds.
    const DecodeResult r =
        decodeSamples(dump, 1, 1 + 18, SampleLayout::Ubix, 3600, 30, {spo2, pulse, time});
    EXPECT_EQ(r.lastIndex, 2);
    EXPECT_EQ(r.daysPassed, 0);
    EXPECT_EQ(spo2, (std::vector<int>{96, 97, 98}));
    EXPECT_EQ(pulse, (std::vector<int>{80, 81, 82}));
    EXPECT_EQ(time[2], "01:01:00");
}

TEST(RecordingDecode, ShortTextAndSmallArraysAreNotOverrun) {
    // The end lies past the text: the missing groups leave zeros; the arrays hold two samples.
    const QByteArray dump = recDecodeDigits({70, 95, 1, 71});
    std::vector<int> spo2(2), pulse(2);
    std::vector<QString> time(2);
    // 36 digits would be four samples, so the last index is 3 although the text has 12 digits and
    // the arrays two elements. The second sample has its pulse, 71, but no SpO2 group.
    const DecodeResult r =
        decodeSamples(dump, 1, 1 + 36, SampleLayout::Nonin, 0, 2, {spo2, pulse, time});
    EXPECT_EQ(r.lastIndex, 3);
    EXPECT_EQ(pulse, (std::vector<int>{70, 71}));
    EXPECT_EQ(spo2, (std::vector<int>{95, 0}));
    // The text ends at position 12: a start at 13 or 0 is missing, while 10 still finds the last
    // group.
    EXPECT_TRUE(recordingStartMissing(dump, 13));
    EXPECT_TRUE(recordingStartMissing(dump, 0));
    EXPECT_FALSE(recordingStartMissing(dump, 10));
}

TEST(RecordingDecode, InvalidWhenAlmostNothingIsMeasured) {
    struct Case {
        int lastIndex;
        int unmeasured;
        bool invalid;
    };
    // The rows fit a limit of 99 % of the last index plus one, with the limit itself still valid:
    // 991 for 1000, 100 for 100 and 1 for 0.
    const Case cases[] = {{1000, 991, false}, {1000, 992, true}, {100, 100, false},
                          {100, 101, true},   {0, 1, false},     {0, 2, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(recordingInvalid(c.lastIndex, c.unmeasured), c.invalid)
            << c.lastIndex << " " << c.unmeasured;
    }
    // 19, 101 and the codes count; 20 and 100 are measured; index 4 lies past the last.
    EXPECT_EQ(unmeasuredCount({19, 20, 100, 101, 255}, 3), 2);
    // A last index beyond the values counts just the two present.
    EXPECT_EQ(unmeasuredCount({255, 254}, 5), 2);
}
