/*
 * Builds Ubix memory images from made-up recordings, checks bytes at fixed offsets, then feeds an
 * image to the device scan to see the recordings come back.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "UbixDump.h"
#include "device/DigitText.h"
#include "device/UbixImage.h"

namespace {

oxisim::UbixRecording dumpRecording(int code, const QDateTime& end, int samples, int spo2) {
    oxisim::UbixRecording recording{code, end, {}};
    for (int i = 0; i < samples; ++i) {
        recording.samples.push_back({spo2, 60 + i % 50});
    }
    return recording;
}

}  // namespace

TEST(UbixDump, TheImageHoldsMarkersHeadersAndTheLastBlock) {
    const QDateTime firstEnd(QDate(2016, 5, 10), QTime(10, 30, 0));
    const QDateTime lastEnd(QDate(2016, 5, 11), QTime(0, 10, 0));
    const QByteArray image =
        oxisim::ubixImage({dumpRecording(1, firstEnd, 3, 97), dumpRecording(0, lastEnd, 900, 95)});
    ASSERT_EQ(image.size(), 130816);
    const auto at = [&image](int offset) { return int(quint8(image[offset])); };
    // A two-byte marker precedes the samples, which take two bytes each, SpO2 then pulse. Three
    // samples fill offsets 2 to 7, so the next marker starts at 8; 900 samples fill 1800 bytes
    // from 10, up to the closing 254.
    EXPECT_EQ(at(0), 104);
    EXPECT_EQ(at(2), 97);
    EXPECT_EQ(at(3), 60);
    // The second marker names the first recording's header entry 0.
    EXPECT_EQ(at(8), 104);
    EXPECT_EQ(at(9), 0);
    EXPECT_EQ(at(10 + 1800), 254);
    const int header = 124672;
    // An entry holds the end as year less 2000, month, day, hour, minute and second, then the
    // recording's code. The last recording has its entry at 126720, apart from the list.
    const int expectedHeader[] = {16, 5, 10, 10, 30, 0, 1, 0};
    const int expectedLast[] = {16, 5, 11, 0, 10, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(at(header + i), expectedHeader[i]) << i;
        EXPECT_EQ(at(126720 + i), expectedLast[i]) << i;
    }
    EXPECT_EQ(at(126728), 254);
}

TEST(UbixDump, TheScanFindsTheRecordingsItWasGiven) {
    const QDateTime firstEnd(QDate(2016, 5, 10), QTime(10, 30, 0));
    const QDateTime lastEnd(QDate(2016, 5, 11), QTime(0, 10, 0));
    const device::UbixScan scan = device::scanUbixImage(device::toDigitText(
        oxisim::ubixImage({dumpRecording(2, firstEnd, 20, 97), dumpRecording(0, lastEnd, 900, 95)}),
        0));
    ASSERT_EQ(scan.count(), 3);
    EXPECT_EQ(scan.lastEntry, 3);
    EXPECT_EQ(scan.entries[2].samples, 20);
    EXPECT_EQ(scan.entries[2].interval, 30);
    // The start is worked back from the end: 20 samples of 30 s reach 10 minutes back from 10:30.
    EXPECT_EQ(scan.entries[2].startTime, "10:20:00");
    EXPECT_EQ(scan.entries[3].samples, 900);
    EXPECT_EQ(scan.entries[3].interval, 2);
    EXPECT_EQ(scan.entries[3].startDate, "2016/05/10");
    // 900 samples of 2 s are 30 minutes, which takes 00:10 back over midnight to the day before.
    EXPECT_EQ(scan.entries[3].startTime, "23:40:00");
}
