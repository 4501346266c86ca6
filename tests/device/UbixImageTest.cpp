/*
 * Builds small memory images byte by byte, turns them into digit text and checks which recordings
 * scanUbixImage finds in them. The text has three decimal digits per byte and positions count from
 * 1, so byte n starts at character 3 * n + 1. A pair 104, h at an even byte offset closes an entry
 * and names header h; the first 254 closes the last entry. Entries are numbered from 1.
 * setUbixStart, which derives a start from end, interval and sample count, is also tested on its
 * own.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <utility>
#include <vector>

#include "device/DigitText.h"
#include "device/UbixImage.h"

using device::UbixRecording;
using device::UbixScan;

namespace {

// An image of zero bytes with the given bytes set.
QByteArray ubixImageText(const std::vector<std::pair<int, std::vector<int>>>& writes,
                         int size = device::kUbixImageSize) {
    QByteArray image(size, '\0');
    // Writes land in list order, so a later one wins where two overlap. Offsets are not checked:
    // offset plus the number of values must stay within size.
    for (const auto& [offset, values] : writes) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            image[offset + int(i)] = char(values[i]);
        }
    }
    return device::toDigitText(image, 0);
}

// Eight values, matching the stride of ubixHeaderAt. The year is stored as years since 2000: 2016
// becomes 16.
std::vector<int> ubixImageHeader(int year, int month, int day, int hour, int minute, int second,
                                 int code) {
    return {year - 2000, month, day, hour, minute, second, code, 0};
}

int ubixHeaderAt(int index) {
    return device::kUbixHeaderTable + 8 * index;
}

}  // namespace

// The marker at 0 closes entry 1, the one at 1000 entry 2 and the 254 at 3000 entry 3; the 254 at
// 5000 must change nothing. Entry 2 takes header 5 from its marker's second byte, entry 3 the
// eight bytes just in front of the 254 in the last-recording area.
TEST(UbixImage, MarkersAndTheFirst254SplitTheRecordingArea) {
    const UbixScan scan = device::scanUbixImage(ubixImageText({
        {0, {104, 0}},
        {1000, {104, 5}},
        {3000, {254}},
        {5000, {254}},
        {ubixHeaderAt(0), ubixImageHeader(2016, 5, 10, 9, 0, 0, 0)},
        {ubixHeaderAt(5), ubixImageHeader(2016, 5, 10, 10, 0, 0, 1)},
        {device::kUbixLastArea + 100, ubixImageHeader(2016, 5, 11, 8, 0, 0, 2)},
        {device::kUbixLastArea + 108, {254}},
    }));
    ASSERT_EQ(scan.count(), 3);
    EXPECT_EQ(scan.lastEntry, 3);
    struct Case {
        qint32 start, end, samples;
        int interval;
        const char* endDate;
        const char* endTime;
    };
    // Entry 2 covers bytes 2 to 999: start 3 * 2 + 1 = 7, end 3 * 1000 - 2 = 2998, and 998 bytes
    // in pairs make 499 samples. Entry 1 ends before it starts, hence -2 and -1.
    const Case cases[] = {
        {7, -2, -1, 2, "2016/05/10", "09:00:00"},
        {7, 2998, 499, 6, "2016/05/10", "10:00:00"},
        {3007, 8998, 999, 30, "2016/05/11", "08:00:00"},
    };
    for (int k = 1; k <= 3; ++k) {
        const Case& c = cases[k - 1];
        const UbixRecording& entry = scan.entries[k];
        EXPECT_EQ(entry.startPos, c.start) << k;
        EXPECT_EQ(entry.endPos, c.end) << k;
        EXPECT_EQ(entry.samples, c.samples) << k;
        EXPECT_EQ(entry.interval, c.interval) << k;
        EXPECT_EQ(entry.endDate, c.endDate) << k;
        EXPECT_EQ(entry.endTime, c.endTime) << k;
    }
    // 499 samples of 6 s before 10:00:00, 999 of 30 s before 08:00:00 the next day.
    EXPECT_EQ(scan.entries[2].startTime, "09:10:06");
    EXPECT_EQ(scan.entries[3].startDate, "2016/05/10");
    EXPECT_EQ(scan.entries[3].startTime, "23:40:30");
}

// In the first case bytes 5 and 6 hold 104 and 0, the digits of a marker; the odd offset alone
// rules them out.
TEST(UbixImage, OnlyEvenOffsetsHoldMarkers) {
    struct Case {
        std::vector<std::pair<int, std::vector<int>>> writes;
        int entries;
        qint32 firstStart;
    };
    const std::vector<Case> cases = {
        // A pulse of 104 is sample data.
        {{{0, {104, 0}}, {5, {104}}, {100, {254}}}, 2, 7},
        {{{0, {104, 0}}, {6, {104, 0}}, {100, {254}}}, 3, 7},
        // Bytes 1 and 40 read "001040": no marker across their digits.
        {{{0, {104, 0}}, {10, {1, 40}}, {100, {254}}}, 2, 7},
        // Without a marker at 0 the first recording starts behind entry 0's end.
        {{{40, {104, 0}}, {100, {254}}}, 2, 9},
        // No 254: the samples after the last marker form no entry.
        {{{0, {104, 0}}, {40, {104, 0}}}, 2, 7},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const UbixScan scan = device::scanUbixImage(ubixImageText(cases[i].writes));
        EXPECT_EQ(scan.count(), cases[i].entries) << i;
        EXPECT_EQ(scan.entries[1].startPos, cases[i].firstStart) << i;
    }
}

TEST(UbixImage, HeadersGiveEndDateTimeAndInterval) {
    struct Case {
        int code;
        int interval;
    };
    // The previous entry (header 0) has code 2: 30 s.
    const Case cases[] = {{0, 2}, {1, 6}, {2, 30}, {7, 30}, {255, 30}};
    for (const Case& c : cases) {
        // The marker at 20 names header 3, so the code under test belongs to entry 2. Codes 7 and
        // 255 keep the 30 s of entry 1.
        const UbixScan scan = device::scanUbixImage(ubixImageText({
            {0, {104, 0}},
            {20, {104, 3}},
            {40, {254}},
            {ubixHeaderAt(0), ubixImageHeader(2016, 1, 1, 0, 0, 0, 2)},
            {ubixHeaderAt(3), ubixImageHeader(2016, 3, 9, 23, 5, 0, c.code)},
        }));
        ASSERT_EQ(scan.count(), 3);
        EXPECT_EQ(scan.entries[2].interval, c.interval) << c.code;
        EXPECT_EQ(scan.entries[2].endDate, "2016/03/09");
        EXPECT_EQ(scan.entries[2].endTime, "23:05:00");
        // Without a last-recording block the closing recording reads header 0.
        EXPECT_EQ(scan.entries[3].endDate, "2016/01/01");
    }
}

// The last two digits of the time bytes are shown: 255, 155 and 55 read 55:55:55. Entries 1 and 3
// use header 0 with a real time, so unsetTimes counts entry 2 alone.
TEST(UbixImage, AHeaderTimeOf55IsReportedAndLeavesTheStartUnset) {
    const UbixScan scan = device::scanUbixImage(ubixImageText({
        {0, {104, 0}},
        {20, {104, 1}},
        {40, {254}},
        {ubixHeaderAt(1), {16, 3, 9, 255, 155, 55, 0, 0}},
        {ubixHeaderAt(0), ubixImageHeader(2016, 3, 9, 10, 0, 0, 0)},
    }));
    ASSERT_EQ(scan.count(), 3);
    EXPECT_EQ(scan.entries[2].endTime, "55:55:55");
    EXPECT_TRUE(scan.entries[2].startTime.isEmpty());
    EXPECT_EQ(scan.unsetTimes, 1);
}

// The result tells whether the end time was usable, not whether a start was found: 55:55:55 gives
// false, a recording too long to count back gives true with empty start strings. 11520 samples of
// 30 s are 345600 s, exactly four days, and already belong to the second kind.
TEST(UbixImage, StartsAreCountedBackFromTheEnd) {
    struct Case {
        const char* endDate;
        const char* endTime;
        int interval;
        qint32 samples;
        bool set;
        const char* startDate;
        const char* startTime;
    };
    const Case cases[] = {
        {"2016/05/10", "10:50:30", 2, 900, true, "2016/05/10", "10:20:30"},
        {"2016/05/10", "00:10:00", 2, 900, true, "2016/05/09", "23:40:00"},
        {"2016/05/10", "00:30:00", 2, 900, true, "2016/05/10", "00:00:00"},
        {"2016/01/01", "00:00:10", 2, 10, true, "2015/12/31", "23:59:50"},
        // Exactly two and a half days: midnight two days back, not "24:00:00" three days back.
        {"2016/03/01", "12:00:00", 30, 7200, true, "2016/02/28", "00:00:00"},
        {"2016/05/10", "55:55:55", 2, 900, false, "", ""},
        // Longer than the end time plus four days.
        {"2016/05/10", "00:00:00", 30, 11520, true, "", ""},
    };
    for (const Case& c : cases) {
        UbixRecording recording;
        recording.endDate = c.endDate;
        recording.endTime = c.endTime;
        recording.interval = c.interval;
        recording.samples = c.samples;
        EXPECT_EQ(device::setUbixStart(recording), c.set) << c.endTime;
        EXPECT_EQ(recording.startDate, c.startDate) << c.endTime;
        EXPECT_EQ(recording.startTime, c.startTime) << c.endTime;
    }
}

TEST(UbixImage, TheTableHoldsThreeHundredEntries) {
    std::vector<std::pair<int, std::vector<int>>> writes;
    // 350 markers back to back, two bytes each: more than the table has room for, so the scan must
    // stop adding entries.
    for (int m = 0; m < 2 * 350; m += 2) {
        writes.push_back({m, {104, 0}});
    }
    const UbixScan scan = device::scanUbixImage(ubixImageText(writes));
    EXPECT_EQ(scan.count(), device::kUbixMaxEntries);
}

TEST(UbixImage, AStoppedDumpIsScannedAsFarAsItWasReceived) {
    const QByteArray whole = ubixImageText({{0, {104, 0}}, {40000, {104, 1}}, {60000, {254}}});
    // Three characters per byte: the cut keeps 50000 bytes, with the marker at 40000 but not the
    // 254 at 60000. Without a closing entry lastEntry is 0.
    const UbixScan scan = device::scanUbixImage(whole.left(3 * 50000));
    ASSERT_EQ(scan.count(), 2);
    EXPECT_EQ(scan.entries[2].endPos, 3 * 40000 - 2);
    EXPECT_EQ(scan.lastEntry, 0);
}
