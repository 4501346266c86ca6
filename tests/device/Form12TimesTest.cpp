/*
 * Checks two ways Form12 gets a recording's length, from its start and end stamps and from a
 * sample count; inputs and results pass through globals, so the download slots are cleared before
 * the values are set.
 */
#include <gtest/gtest.h>

#include "device/DownloadGlobals.h"
#include "device/Form12.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

TEST(Form12Times, DurationOfTheCurrentRecordingGoesToItsSlot) {
    struct Case {
        QString startDate, endDate, startTime, endTime;
        int before;
        QString text;
        int seconds;
    };
    // In the second case the end time precedes the start on one date and counts as past midnight:
    // 1200 s. Dates a week apart leave the earlier count standing: 1234 s is 00:20:34.
    const Case cases[] = {
        {"2016/03/09", "2016/03/10", "23:00:00", "01:30:00", 0, "02:30:00", 9000},
        {"2016/03/09", "2016/03/09", "23:50:00", "00:10:00", 0, "00:20:00", 1200},
        {"2016/03/09", "2016/03/16", "10:00:00", "11:00:00", 1234, "00:20:34", 1234},
    };
    for (const Case& c : cases) {
        clearDownloadSlots();
        g_Rec_Start_Date = c.startDate;
        g_Rec_End_Date = c.endDate;
        g_Rec_Start_Time = c.startTime;
        g_Rec_End_Time = c.endTime;
        g_Window_Samples = c.before;
        g_DL_Session_Index = 3;
        Forms::Form12().Time_Calculation();
        EXPECT_EQ(g_Window_Samples, c.seconds);
        EXPECT_EQ(g_Rec_Length_Text, c.text);
        EXPECT_EQ(g_DL_Session_Length[3], c.text);
        EXPECT_EQ(g_DL_Session_Length[2], QStringLiteral("0"));
    }
}

TEST(Form12Times, DurationFromTheSampleCount) {
    clearDownloadSlots();
    // 900 samples 4 s apart make 3600 s.
    g_Sample_Interval = 4;
    g_DL_Count = 900;
    g_DL_Session_Count = 2;
    g_Window_Samples = 77;
    Forms::Form12().Time_Calculation_Memory_Gai();
    EXPECT_EQ(g_Rec_Length_Text, QStringLiteral("01:00:00"));
    EXPECT_EQ(g_DL_Session_Length[2], QStringLiteral("01:00:00"));
    EXPECT_EQ(g_Window_Samples, 77);
}
