#include <gtest/gtest.h>

#include <QTest>

#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "common/EventFlags.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/ScreenModeWindow.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// A 3-6-3 walk at 1 s from 10:00:00 on the copied graphs, nothing compared, no range marked.
class SnapshotReadoutWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        showComparisonPage();
        g_Plot_Time.clear();
        for (int k = 0; k < 720; ++k) {
            g_Plot_Time.push_back(platform::dora::Num2Time(36000 + k));
        }
        g_Plot_Spo2.assign(720, 96);
        g_Plot_Pulse.assign(720, 80);
        g_Walk_Minutes = QStringLiteral("6");
        g_Sample_Interval = 1;
        g_Pre_Rest_Samples = 180;
        g_Plot_Window_Offset = 0;
        g_Window_First = 0;
        g_Window_Samples = 720;
        g_Range_State = 0;
        g_Past_Test_State = 0;
        g_Borg_Chest_Drawn = 0;
        g_Borg_Legs_Drawn = 0;
        g_Mouse_Plot_Pos = 0;
        form->Picture1[0].setScaleWidth(720);
        // One scale unit a pixel on the copied graphs: the pixel under the pointer is the plot
        // position the test names.
        for (const int box : {1, 2}) {
            form->Picture1[box].setScaleWidth(form->Picture1[box].contentsRect().width());
        }
        form->graph().SSCommand11->setCaption(QStringLiteral("作 成"));
        form->Label65[5].setVisible(true);
    }

    // The main window on the screen with the comparison page in front, brought forward alone.
    void showComparisonPage() {
        shell::screen::applyScreenMode(*form, *form->vsElasticLight1, QStringLiteral("Form2"), 0);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        form->Tab1_Click_Skip = 1;
        form->SSTab1->setTab(0);
        g_Tab_Click_Skip = 1;
        form->evaluation().SSTab2->setTab(2);
    }

    // The pointer comes from the strip beside the graphs onto plot position x of a copy.
    void move(int box, int x) {
        ASSERT_TRUE(testsupport::hover(form->Picture2[0]));
        platform::PictureBox& copy = form->Picture1[box];
        const QPointF at = copy.scaleToPixels(QPointF(x, 0));
        ASSERT_TRUE(testsupport::hoverAt(copy, QPoint(qRound(at.x()), copy.height() / 2)));
    }

    Form2* form = nullptr;
};

TEST_F(SnapshotReadoutWindow, HiddenSelectionCountLeavesEverythingAlone) {
    form->Label65[5].setVisible(false);
    form->Label29[11].setCaption("idle");
    g_Mouse_Plot_Pos = 7;
    move(1, 179);
    EXPECT_EQ(form->Label29[11].caption(), "idle");
    EXPECT_EQ(g_Mouse_Plot_Pos, 7);
}

TEST_F(SnapshotReadoutWindow, WalkStartAndCursorLinesOverAllThreeCopies) {
    move(1, 179);
    EXPECT_EQ(form->Label29[11].caption(), "   歩行前 _ 00：01");
    EXPECT_EQ(form->Label29[0].caption(), "測定時刻 _ 10:02:59");
    EXPECT_EQ(form->Label29[4].caption(), " _ 96");
    EXPECT_TRUE(form->Label29[11].visible());
    EXPECT_EQ(g_Mouse_Plot_Pos, 179);
    for (int k = 0; k <= 2; ++k) {
        EXPECT_TRUE(form->graph().Line13[k].visible()) << k;
        EXPECT_EQ(form->graph().Line13[k].x1(), 179) << k;
    }
    move(2, 180);
    EXPECT_EQ(form->Label29[11].caption(), "   歩行中 _ 00：00");

    // A window too long for the line limit hides the lines and keeps the stored position.
    g_Window_Samples = 3600;
    move(0, 300);
    EXPECT_FALSE(form->graph().Line13[0].visible());
    EXPECT_EQ(g_Mouse_Plot_Pos, 180);
}

TEST_F(SnapshotReadoutWindow, RangeAcrossMidnightReadsOneMinute) {
    g_Plot_Time[100] = QStringLiteral("23:59:30");
    g_Plot_Time[160] = QStringLiteral("00:00:30");
    g_Range_State = 1;
    g_Range_Start_Index = 100;
    move(1, 160);
    EXPECT_EQ(form->Label29[11].caption(), "休憩範囲 _ 01：00");
    EXPECT_EQ(g_Sel_Left, 100);
    EXPECT_EQ(g_Sel_Right, 160);
    EXPECT_EQ(g_Sel_Hours, 0);
    EXPECT_EQ(g_Sel_Minutes, 1);
    EXPECT_EQ(g_Sel_Seconds, 0);
}

}  // namespace
