/*
 * Checks the number of samples between two times and the text form of a duration. Both
 * calculations come in two forms: one takes arguments and returns its result, the other reads and
 * writes program-wide variables.
 */
#include <gtest/gtest.h>

#include "common/Module1_Time.h"
#include "store/ShownSeries.h"

TEST(SampleCountCalc, IntervalsBetweenStartAndEnd) {
    struct Case {
        const char* startDate;
        const char* endDate;
        const char* startTime;
        const char* endTime;
        int interval;
        int expected;
    };
    // The count is the seconds between start and end divided by the interval, and at least 1. From
    // 23:59:00 to 00:01:00 are 120 seconds, so 60 samples at 2 s. 10 s at 4 s are 2.5 and give 2,
    // while 14 s are 3.5 and give 4. An interval of 0 counts as 1. Five whole days are still
    // accepted: 432000 / 4 = 108000.
    const Case cases[] = {
        {"2018/01/01", "2018/01/01", "10:00:00", "10:00:10", 2, 5},
        // An end before the start on the same date is the next day.
        {"2018/01/01", "2018/01/01", "23:59:00", "00:01:00", 2, 60},
        {"2018/01/01", "2018/01/01", "23:59:00", " 00:01:00 ", 1, 120},
        {"2018/01/01", "2018/01/02", "23:59:00", "00:01:00", 1, 120},
        {"2018/01/01", "2018/01/06", "00:00:00", "00:00:00", 4, 108000},
        {"2018/01/01", "2018/01/01", "10:00:00", "10:00:00", 1, 1},
        // Half an interval goes to the even neighbour.
        {"2018/01/01", "2018/01/01", "10:00:00", "10:00:10", 4, 2},
        {"2018/01/01", "2018/01/01", "10:00:00", "10:00:14", 4, 4},
        {"2018/01/01", "2018/01/01", "10:00:00", "10:00:37", 0, 37},
        // Ends before the start date, too far apart, or unreadable: at least one.
        {"2018/01/02", "2018/01/01", "10:00:00", "11:00:00", 1, 1},
        {"2018/01/01", "2018/01/07", "10:00:00", "11:00:00", 1, 1},
        {"yyyy/mm/dd", "2018/01/01", "10:00:00", "11:00:00", 1, 1},
        {"2018/01/01", "2018/01/01", "10:00:00", "", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.startDate) + " " + c.startTime + " .. " + c.endDate + " " +
                     c.endTime + " / " + std::to_string(c.interval));
        EXPECT_EQ(
            Module1::Sample_Count_Calc(c.startDate, c.endDate, c.startTime, c.endTime, c.interval),
            c.expected);
    }
}

TEST(SampleCountCalc, ReadsAndWritesTheProgramWideVariables) {
    g_Rec_Start_Date = "2024/03/31";
    g_Rec_End_Date = "2024/04/01";
    g_Rec_Start_Time = "22:00:00";
    g_Rec_End_Time = "06:00:00";
    g_Sample_Interval = 2;
    Module1::Sample_Count_Calc();
    // 22:00 to 06:00 across the end of the month are 28800 seconds, so 14400 samples at 2 s. Both
    // variables receive the count.
    EXPECT_EQ(g_Window_Samples, 14400);
    EXPECT_EQ(g_F22_View_Count, 14400);
    // The variable outlives this test, so it does not leave the interval of 2 to the tests after
    // it.
    g_Sample_Interval = 1;
}

TEST(SecToHMS, BothFormsIncludingLongDurations) {
    struct Case {
        int seconds;
        const char* colon;
        const char* units;
    };
    // Hours are padded to two digits but never cut or turned into days. A negative duration loses
    // its sign, so -30 reads like 30.
    const Case cases[] = {
        {0, "00:00:00", "00時間00分00秒"},
        {3725, "01:02:05", "01時間02分05秒"},
        {86400, "24:00:00", "24時間00分00秒"},
        {99 * 3600 + 59 * 60 + 59, "99:59:59", "99時間59分59秒"},
        // Past 99 hours the hours keep all their digits.
        {100 * 3600, "100:00:00", "100時間00分00秒"},
        {1234 * 3600 + 5 * 60 + 6, "1234:05:06", "1234時間05分06秒"},
        {-30, "00:00:30", "00時間00分30秒"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Module1::Sec_To_HMS(c.seconds, 1), c.colon);
        EXPECT_EQ(Module1::Sec_To_HMS(c.seconds, 0), c.units);
        // Only 1 was seen to select colons; 2 gives the units just as 0 does.
        EXPECT_EQ(Module1::Sec_To_HMS(c.seconds, 2), c.units);
    }
}

TEST(SecToHMS, ReadsAndWritesTheProgramWideVariables) {
    g_Time_Format_Colon = 1;
    // 360000 seconds are exactly 100 hours, so this form too must keep three hour digits.
    g_Hms_Seconds = 360000;
    Module1::Sec_To_HMS();
    EXPECT_EQ(g_Hms_Text, "100:00:00");
    g_Time_Format_Colon = 0;
    Module1::Sec_To_HMS();
    EXPECT_EQ(g_Hms_Text, "100時間00分00秒");
}
