#include <gtest/gtest.h>

#include <QPoint>
#include <array>
#include <cmath>

#include "HistoryFolder.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/ProgramFolders.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// A stored 30-minute recording at 2 s (900 samples from 10:00:00) of a 3/6/3 test opened from
// the history list; the walk-test graph is made at 10:07:30 (sample 225). The window follows the
// phase minutes at 2 s: 90 samples of rest before the walk start, 180 of walk and the 90 of the
// 3-minute recovery, 360 samples from 135.
TEST(TwoSecondGraph, TheMadeWindowFollowsThePhaseMinutes) {
    g_Data_Folder = QStringLiteral("data/");
    testsupport::writeHistoryTest(
        {QStringLiteral("Two"), QStringLiteral("20200501100000"), 900, 2});
    Form2& f = testsupport::historyWindow();
    testsupport::openListedTest(
        f, testsupport::historyRow(f, testsupport::historyBase("Two", "20200501100000")));
    ASSERT_EQ(f.Label11[1].caption(), QStringLiteral("名前 ：  Two"));

    testsupport::QuestionAnswerer yes(1);
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(testsupport::click(f.SSPanel10[1]));
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    ASSERT_EQ(f.graph().SSCommand11->caption(), QStringLiteral("選 択"));
    const int x = int(std::lround(225.0 * f.graph().VSDraw1->width() / g_Window_Samples));
    ASSERT_TRUE(
        testsupport::clickAt(*f.graph().VSDraw1, QPoint(x, f.graph().VSDraw1->height() / 2)));
    EXPECT_EQ(g_Walk_Start_Sample, 225);
    EXPECT_EQ(g_Window_First, 135);
    EXPECT_EQ(g_Window_Samples, 360);
    EXPECT_EQ(g_Pre_Rest_Samples, 90);
    EXPECT_EQ(g_Post_Rest_Samples, 90);
    EXPECT_EQ((std::array{g_Band_Rest_Start, g_Band_Walk_Start, g_Band_Walk_End, g_Band_Rest_End}),
              (std::array{0, 90, 270, 360}));
}

}  // namespace
