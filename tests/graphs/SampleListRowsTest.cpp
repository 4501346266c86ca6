/*
 * Checks the text rows of the sample list: how one sample is laid out, and how a window of samples
 * becomes a header, a blank line and numbered rows. Row numbers count from the start of the
 * window, whereas the length limit goes by the index in the whole recording. A list cut by that
 * limit ends with a blank line and a note.
 */
#include <gtest/gtest.h>

#include "graphs/SampleListRows.h"
#include "platform/Dora.h"

namespace {

const QString kListHeader = QStringLiteral("   No Spo2 PR  測定時刻");
const QString kListNote = QStringLiteral("---32000行までの表示---");

// A recording at 1 s from 12:00:00 with SpO2 97 and pulse rate 70.
struct ListSeries {
    std::vector<int> spo2;
    std::vector<int> pulse;
    std::vector<QString> time;

    // Sample i has the time 12:00:00 plus i seconds, so a row's time tells which sample it came
    // from.
    explicit ListSeries(int samples) : spo2(samples, 97), pulse(samples, 70), time(samples) {
        for (int i = 0; i < samples; ++i) {
            time[i] = platform::dora::Num2Time(43200 + i);
        }
    }
    QStringList rows(qint32 first, qint32 samples) const {
        return graphs::sampleListRows(spo2, pulse, time, first, samples);
    }
};

TEST(SampleListRows, ColumnsAndNoValueRows) {
    EXPECT_EQ(graphs::sampleListRow(1, 98, 72, "12:00:01"), "    1   98  72 12:00:01");
    EXPECT_EQ(graphs::sampleListRow(32002, 100, 135, "23:59:59"), "32002  100 135 23:59:59");
    // The time column begins where the header's time heading does.
    EXPECT_EQ(graphs::sampleListRow(1, 98, 72, "12:00:01").indexOf("12:00:01"),
              kListHeader.indexOf("測定時刻"));
    // One SpO2 value of 254 blanks both columns, even though the pulse of 80 is usable.
    EXPECT_EQ(graphs::sampleListRow(7, 254, 80, "12:00:07"), "    7  *** *** 12:00:07");
    EXPECT_EQ(graphs::sampleListRow(8, 0, 0, "12:00:08"), "    8  *** *** 12:00:08");
    EXPECT_EQ(graphs::sampleListRow(9, 255, 255, "12:00:09"), "    9  255 255 12:00:09");
}

TEST(SampleListRows, WindowRowsAfterTheHeader) {
    ListSeries series(1000);
    series.spo2[102] = 254;
    const QStringList rows = series.rows(100, 720);
    ASSERT_EQ(rows.size(), 722);
    EXPECT_EQ(rows[0], kListHeader);
    EXPECT_EQ(rows[1], QString());
    // Sample 100 is 100 s after 12:00:00 and gets number 1. Sample 102 therefore has number 3 and,
    // behind the two heading lines, index 4.
    EXPECT_EQ(rows[2], "    1   97  70 12:01:40");
    EXPECT_EQ(rows[4], "    3  *** *** 12:01:42");
    EXPECT_EQ(rows[5], "    4   97  70 12:01:43");
    EXPECT_EQ(rows.back(), "  720   97  70 12:13:39");
}

TEST(SampleListRows, ListStopsAfterIndex32001) {
    const ListSeries series(40000);
    const QStringList whole = series.rows(0, 40000);
    // Two heading lines, the samples 0 to 32001, then the blank line and the note.
    ASSERT_EQ(whole.size(), 2 + 32002 + 2);
    EXPECT_TRUE(whole[2 + 32001].startsWith("32002 "));
    EXPECT_EQ(whole[whole.size() - 2], QString());
    EXPECT_EQ(whole.back(), kListNote);

    const QStringList late = series.rows(31990, 100);
    // Of the 100 samples asked for, only 31990 to 32001 are listed, which makes 12 rows numbered
    // from 1.
    ASSERT_EQ(late.size(), 2 + 12 + 2);
    EXPECT_TRUE(late[2 + 11].startsWith("   12 "));
    EXPECT_EQ(late.back(), kListNote);
}

TEST(SampleListRows, SamplesTheSeriesLacksKeepTheirNumbers) {
    const ListSeries series(5);
    const QStringList rows = series.rows(3, 4);
    // Samples 3 and 4 exist, 5 and 6 don't. The missing ones give no rows, and no note is added
    // for them.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[3], "    2   97  70 12:00:04");
}

}  // namespace
