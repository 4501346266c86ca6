#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "device/DigitText.h"
#include "device/DownloadRows.h"

TEST(DownloadRows, DurationsCrossMidnightAndKeepTwoDigitsAField) {
    struct Case {
        QString startDate, endDate, startTime, endTime;
        std::optional<qint64> seconds;
    };
    const Case cases[] = {
        {"2016/03/09", "2016/03/10", "23:00:00", "01:30:00", 9000},
        {"2016/03/09", "2016/03/09", "23:50:00", "00:10:00", 1200},
        {"2016/03/09", "2016/03/14", "10:00:00", "10:00:01", 5 * 86400 + 1},
        {"2016/03/09", "2016/03/16", "10:00:00", "11:00:00", std::nullopt},
        {"2016/03/10", "2016/03/09", "10:00:00", "11:00:00", std::nullopt},
        // Times no clock shows give no duration, though they read as counts of seconds.
        {"2016/03/09", "2016/03/09", "10:00:00", "10:60:00", std::nullopt},
        {"2016/03/09", "2016/03/10", "25:00:00", "01:00:00", std::nullopt},
        {"2016/03/09", "2016/03/09", "10:00:00", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device::recordingSeconds(c.startDate, c.endDate, c.startTime, c.endTime),
                  c.seconds)
            << c.startDate.toStdString() << " " << c.startTime.toStdString();
    }
    EXPECT_EQ(device::durationText(9000), QStringLiteral("02:30:00"));
    EXPECT_EQ(device::durationText(3599), QStringLiteral("00:59:59"));
    EXPECT_EQ(device::durationText(90000), QStringLiteral("25:00:00"));
    EXPECT_EQ(device::durationText(360000), QStringLiteral("00:00:00"));
}

TEST(DownloadRows, LinkingMarksKeepTheNumbersColumnUntilANewDownload) {
    struct Case {
        QString row, marked, unmarkedBeforeDownload;
    };
    const QString tail = QStringLiteral("  2016/03/09  10:00:00 ～ 10:30:00  00:30:00  2 Sec");
    const Case cases[] = {
        {"   5" + tail, "*  5" + tail, "   5" + tail},
        {"  12" + tail, "* 12" + tail, "   12" + tail},
        {" 123" + tail, "*123" + tail, "   123" + tail},
    };
    for (const Case& c : cases) {
        const QString marked = device::markRow(c.row);
        EXPECT_EQ(marked, c.marked);
        EXPECT_TRUE(device::rowMarked(marked));
        EXPECT_EQ(device::unmarkRow(marked), c.row);
        EXPECT_EQ(device::unmarkRowBeforeDownload(marked), c.unmarkedBeforeDownload);
        EXPECT_EQ(device::unmarkRow(c.row), c.row);
    }
}

TEST(DownloadRows, ProgressScaleTakesTheFirstStepThatFitsTheStrip) {
    struct Case {
        qint64 units;
        int base;
        qint64 low, high;
        qint64 step, extent;
    };
    const Case cases[] = {
        {100000, 200, 1000, 6000, 400, 250},
        {5055050, 200, 1000, 6000, 1000, 5055},
        {1000, 200, 1000, 6000, 200, 5},
        {900000, 150, 3000, 6000, 150, 6000},
    };
    for (const Case& c : cases) {
        const device::ProgressScale scale = device::progressScale(c.units, c.base, c.low, c.high);
        EXPECT_EQ(scale.step, c.step) << c.units;
        EXPECT_EQ(scale.extent, c.extent) << c.units;
    }
}

// Three digits a byte; progress after every step + 1 bytes, as the count of steps done, and
// none for the last, partial run.
TEST(DownloadRows, DigitTextReportsItsProgressInSteps) {
    const QByteArray raw("\x00\x07\x2a\xff\x64\x01\x02\x03\x04\x05", 10);
    for (const qint64 step : {qint64(0), qint64(3), qint64(1)}) {
        std::vector<qint64> reports;
        const QByteArray text =
            device::toDigitText(raw, step, [&reports](qint64 at) { reports.push_back(at); });
        EXPECT_EQ(text, QByteArray("000007042255100001002003004005")) << step;
        const std::vector<qint64> expected = step == 0   ? std::vector<qint64>{}
                                             : step == 3 ? std::vector<qint64>{1, 2}
                                                         : std::vector<qint64>{2, 4, 6, 8, 10};
        EXPECT_EQ(reports, expected) << step;
    }
}
