#include <gtest/gtest.h>

#include "longrec/LongRecZoom.h"

namespace {

using longrec::selectionEndToEighth;
using longrec::selectionWidthAccepted;

// Marks so many positions apart, widened to a multiple of 8, then judged by their seconds.
TEST(LongRecZoom, SelectionsWidenToEightsAndMustFitTheLimits) {
    const struct {
        int interval, distance, widened;
        bool accepted;
    } cases[] = {
        {1, 176, 176, false},     {1, 177, 184, true}, {1, 184, 184, true}, {2, 144, 144, false},
        {2, 145, 152, true},      {4, 73, 80, true},   {4, 80, 80, true},   {4, 21600, 21600, true},
        {4, 21601, 21608, false}, {1, 0, 0, false},    {3, 100, 104, true}, {3, 99, 104, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " s, " << c.distance);
        int steps = 0;
        const int end = selectionEndToEighth(100, 100 + c.distance, [&] { ++steps; });
        EXPECT_EQ(end - 100, c.widened);
        EXPECT_EQ(steps, c.widened - c.distance);
        EXPECT_EQ(selectionWidthAccepted(qint64(end - 100) * c.interval, c.interval), c.accepted);
    }
}

// A 24-hour recording at 1 s is 86400 positions: a selection late in the day widens like one
// early in it, and its zoom count comes from the clock times at its marks.
TEST(LongRecZoom, SelectionsWidenAnywhereInADayAtOneSecond) {
    const int cases[][3] = {
        {3, 28800, 28803}, {8, 28808, 28808}, {50000, 50181, 50184}, {86000, 86393, 86400}};
    for (const auto& c : cases) {
        EXPECT_EQ(selectionEndToEighth(c[0], c[1], {}), c[2]) << c[0] << " " << c[1];
    }
    // Marks at 50000 and 50184 from 00:00:00: 13:53:20 to 13:56:24, 184 s.
    EXPECT_TRUE(selectionWidthAccepted(184, 1));
    EXPECT_EQ(longrec::zoomCount(50000, 50184, 1), 184);
}

TEST(LongRecZoom, TheCountComesFromTheClockTimesOverMidnight) {
    // 23:58:00 to 00:02:00 at 1 s; halves go to the even neighbour.
    EXPECT_EQ(longrec::zoomCount(86280, 120, 1), 240);
    EXPECT_EQ(longrec::zoomCount(36000, 36720, 4), 180);
    EXPECT_EQ(longrec::zoomCount(36000, 36006, 4), 2);
    EXPECT_EQ(longrec::zoomCount(36000, 36010, 4), 2);
    EXPECT_EQ(longrec::zoomCount(36000, 36014, 4), 4);
    EXPECT_EQ(longrec::zoomCount(36000, 36050, 0), 50);
}

TEST(LongRecZoom, CaptionAndRefusalTexts) {
    EXPECT_EQ(longrec::selectionCaption(3600), QStringLiteral("[ 選択範囲_ 01：00：00 ]"));
    EXPECT_EQ(longrec::selectionCaption(184), QStringLiteral("[ 選択範囲_ 00：03：04 ]"));
    EXPECT_EQ(longrec::selectionCaption(86400), QStringLiteral("[ 選択範囲_ 24：00：00 ]"));
    EXPECT_EQ(longrec::zoomRefusalText(1),
              QStringLiteral("拡大幅 > 24時間     OR     3分 > 拡大幅    \r\r"
                             "選択範囲内に再設定して下さい。"));
    EXPECT_TRUE(longrec::zoomRefusalText(2).contains(QStringLiteral("OR     5分 > ")));
    EXPECT_TRUE(
        longrec::selectionEndRefusalText().contains(QStringLiteral("測定データがありません")));
}

}  // namespace
