#include <gtest/gtest.h>

#include "common/GraphCreateGlobals.h"
#include "common/RtLogGlobals.h"
#include "common/RtLogReset.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// The reset before a rebuild clears the log's rests and every mark of the shown window, and
// leaves laps, Borg values and the log's walk stop.
TEST(RtLogReset, ClearsRestsAndTheWindowsMarks) {
    g_RT_Rest_Start_Sec.fill(-1);
    g_RT_Rest_End_Sec.fill(-1);
    g_RT_Comment_Sec.fill(-1);
    g_RT_Rest_Start_Text.fill(QStringLiteral("old"));
    g_RT_Rest_Length_Text.fill(QStringLiteral("old"));
    g_RT_Lap_Text[1] = QStringLiteral("old");
    g_RT_Stop_Sec = 415;
    g_RT_Borg_Chest[3] = QStringLiteral("2");
    g_Walk_Stop_Sample = 40;
    g_Rest_Marker_Count = 2;
    g_Rest_Draw_Count = 2;
    g_Window_Samples = 6;
    g_Sample_Spo2_Marked.assign(10, 355);
    live::resetRtMarkers();
    for (std::size_t n = 0; n <= 10; ++n) {
        EXPECT_EQ(g_RT_Rest_Start_Sec[n], 0);
        EXPECT_EQ(g_RT_Rest_End_Sec[n], 0);
        EXPECT_EQ(g_RT_Comment_Sec[n], 0);
        EXPECT_TRUE(g_RT_Rest_Start_Text[n].isEmpty());
        EXPECT_TRUE(g_RT_Rest_Length_Text[n].isEmpty());
    }
    EXPECT_EQ(g_Walk_Stop_Sample, 0);
    EXPECT_EQ(g_Rest_Marker_Count, 0);
    EXPECT_EQ(g_Rest_Draw_Count, 0);
    EXPECT_EQ(g_Sample_Spo2_Marked.asVector(),
              std::vector<int>({0, 0, 0, 0, 0, 0, 0, 355, 355, 355}));
    EXPECT_EQ(g_RT_Lap_Text[1], QStringLiteral("old"));
    EXPECT_EQ(g_RT_Stop_Sec, 415);
    EXPECT_EQ(g_RT_Borg_Chest[3], QStringLiteral("2"));

    // A window longer than the marks, or no recording at all, ends the clearing at their end.
    g_Window_Samples = 40000;
    g_Sample_Spo2_Marked.assign(3, 355);
    live::resetRtMarkers();
    EXPECT_EQ(g_Sample_Spo2_Marked.asVector(), std::vector<int>({0, 0, 0}));
    g_Sample_Spo2_Marked.clear();
    live::resetRtMarkers();
    EXPECT_TRUE(g_Sample_Spo2_Marked.empty());
}

}  // namespace
