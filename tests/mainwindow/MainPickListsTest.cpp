/*
 * Checks the functions that build the texts of the main window's pick lists. They take the current
 * date or the top value as an argument, so no window or clock is needed.
 */
#include "mainwindow/MainPickLists.h"

#include <gtest/gtest.h>

using namespace mainwindow;

TEST(MainPickLists, YearsAndMonthsOfTheSearch) {
    const QStringList years = searchYears(QDate(2016, 3, 9));
    ASSERT_EQ(years.size(), 17);
    EXPECT_EQ(years.first(), " 2000");
    EXPECT_EQ(years.last(), " 2016");
    const QStringList months = searchMonths();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), "01");
    EXPECT_EQ(months.last(), "12");
}

TEST(MainPickLists, StartTimesStopHalfAnHourBeforeMidnight) {
    const QStringList times = startTimes();
    // One entry per minute: 23 * 60 + 30 = 1410 steps, plus midnight itself.
    ASSERT_EQ(times.size(), 1411);
    EXPECT_EQ(times.first(), "00:00:00");
    EXPECT_EQ(times[61], "01:01:00");
    EXPECT_EQ(times.last(), "23:30:00");
}

TEST(MainPickLists, TestDatesCrossMonthAndYearEnds) {
    const QStringList dates = testDates(QDate(2016, 3, 1));
    ASSERT_EQ(dates.size(), 30);
    EXPECT_EQ(dates[0], "2016/03/01");
    EXPECT_EQ(dates[1], "2016/02/29");
    // The index is the number of days back, so index 2 from January 2 reaches December 31.
    EXPECT_EQ(testDates(QDate(2017, 1, 2))[2], "2016/12/31");
}

TEST(MainPickLists, LapTimesAndCounts) {
    const QStringList laps = lapTimes();
    ASSERT_EQ(laps.size(), 1800);
    EXPECT_EQ(laps[0], QStringLiteral("00分00秒"));
    // The index is the time in seconds: 61 is 1 minute and 1 second.
    EXPECT_EQ(laps[61], QStringLiteral("01分01秒"));
    EXPECT_EQ(laps.last(), QStringLiteral("29分59秒"));
    EXPECT_EQ(counts(200).size(), 201);
    EXPECT_EQ(counts(100).last(), "100");
}
