#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "GraphPageShown.h"
#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "analysis/AnalysisGlobals.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// A walk-test graph of 3, 6 and 3 minutes shown in the walk-test view: SpO2 96 and PR 80 from
// 10:00:00, one sample every `interval` seconds, 720 pixels across.
class CursorReadoutWindow : public testing::Test {
protected:
    void SetUp() override { showTest(2); }

    void showTest(int interval) {
        g_Sample_Interval = interval;
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Window_Samples = 720 / interval;
        // As the loaders leave it: the recording's last sample index.
        g_Sample_Count = g_Window_Samples;
        g_Window_First = 0;
        g_Plot_Window_Offset = 0;
        g_Pre_Rest_Samples = 180 / interval;
        g_Walk_Stop_Sample = 0;
        g_Walk_Stop_Mode = 0;
        g_Range_State = 0;
        g_Past_Test_State = 0;
        g_Borg_Chest_Drawn = 0;
        g_Borg_Legs_Drawn = 0;
        g_Plot_Time.assign(g_Window_Samples + 1, QString());
        g_Plot_Spo2.assign(g_Window_Samples + 1, 96);
        g_Plot_Pulse.assign(g_Window_Samples + 1, 80);
        for (int i = 0; i <= g_Window_Samples; ++i) {
            g_Plot_Time[i] = platform::dora::Num2Time(36000 + i * interval);
        }
        f.graph().Label19[12].setCaption(QString());
        f.graph().SSCommand11->setCaption(QStringLiteral("作 成"));
        ASSERT_TRUE(testsupport::showGraphPage(f));
        QApplication::processEvents();
        // One plot position per pixel, so that every position the tests name has its pixel.
        for (platform::VSDraw* graph : {f.graph().VSDraw1, f.graph().VSDraw2}) {
            graph->setScaleWidth(graph->drawingArea().width() / double(kPixelsPerPosition));
        }
    }

    // Where plot position x lies on a graph, a pixel of its drawing area.
    static QPoint pixelOf(platform::VSDraw& graph, double x) {
        const QRect area = graph.drawingArea();
        return {area.left() + int(std::lround(x * kPixelsPerPosition)), area.center().y()};
    }

    // The pointer comes onto the SpO2 graph where plot position x lies.
    void moveTo(double x) {
        ASSERT_TRUE(testsupport::hoverAt(*f.graph().VSDraw1, pixelOf(*f.graph().VSDraw1, x)));
    }

    static constexpr int kPixelsPerPosition = 1;

    QString caption(int index) { return f.graph().Label19[index].caption(); }

    Form2& f = testsupport::loadMainWindow();
};

}  // namespace

TEST_F(CursorReadoutWindow, PhaseAndTimeAtTheWalkTestsLandmarks) {
    struct {
        int position;
        const char* time;
        const char* phase;
    } const cases[] = {
        {0, "測定時刻 _ 10:00:00", "   歩行前 _ 03：00"},
        {90, "測定時刻 _ 10:03:00", "   歩行中 _ 00：00"},
        {150, "測定時刻 _ 10:05:00", "   歩行中 _ 02：00"},
        {270, "測定時刻 _ 10:09:00", "   歩行後 _ 00：00"},
    };
    for (const auto& c : cases) {
        moveTo(c.position);
        EXPECT_EQ(g_Mouse_Plot_Pos, c.position);
        EXPECT_EQ(caption(0), QString::fromUtf8(c.time)) << c.position;
        EXPECT_EQ(caption(1), QString::fromUtf8(c.phase)) << c.position;
        EXPECT_EQ(caption(2), " _ 96");
        EXPECT_EQ(caption(3), "PR _ 80");
        EXPECT_TRUE(f.graph().Line6[0].visible() && f.graph().Line6[1].visible() &&
                    f.graph().Line6[2].visible());
    }
}

TEST_F(CursorReadoutWindow, FractionCutBeforeTheLookupBorgOneAfterTheRoundedPosition) {
    // Ten pixels to a plot position: the pixel 289 from the area's left edge is position 28.9.
    f.graph().VSDraw1->setScaleWidth(f.graph().VSDraw1->drawingArea().width() / 10.0);
    g_Borg_Chest_Drawn = 1;
    g_Borg_Legs_Drawn = 1;
    g_Plot_Borg_Chest.assign(2501, 9);
    g_Plot_Borg_Legs.assign(2501, 9);
    g_Plot_Borg_Chest[30] = 0.5;
    g_Plot_Borg_Legs[30] = 3;
    const QRect area = f.graph().VSDraw1->drawingArea();
    ASSERT_TRUE(testsupport::hoverAt(*f.graph().VSDraw1, {area.left() + 289, area.center().y()}));
    EXPECT_EQ(g_Mouse_Plot_Pos, 29);
    EXPECT_EQ(caption(0), "測定時刻 _ 10:00:56");
    EXPECT_EQ(caption(13), "Borg _0.5");
    EXPECT_EQ(caption(10), "胸部");
    EXPECT_EQ(f.graph().SSPanel13->caption(), "Borg _ 3");
    EXPECT_EQ(f.graph().SSPanel14->caption(), "下肢部");
}

TEST_F(CursorReadoutWindow, NoValueAndBeyondTheData) {
    g_Plot_Spo2[150] = 254;
    g_Plot_Time[200] = QString();
    moveTo(150);
    EXPECT_EQ(caption(2), " _ ---");
    EXPECT_EQ(caption(3), "PR _ ---");
    moveTo(200);
    for (int i : {0, 1, 2, 3, 8, 9, 13, 10}) {
        EXPECT_EQ(caption(i), "") << i;
    }
    EXPECT_TRUE(f.graph().Line6[0].visible());
}

TEST_F(CursorReadoutWindow, RangeMarkedBackwardsReadsItsLength) {
    showTest(1);
    g_Range_State = 1;
    g_Range_Start_Index = 100;
    moveTo(40);
    EXPECT_EQ(caption(1), "休憩範囲 _ 01：00");
}

TEST_F(CursorReadoutWindow, WaitingForTheMeasurementChangesNothingAndRefusesPresses) {
    moveTo(90);
    f.graph().Label19[12].setCaption(QStringLiteral(" 測定待機中 "));
    f.graph().MUS_Down_X = -1;
    moveTo(150);
    EXPECT_EQ(caption(1), "   歩行中 _ 00：00");
    EXPECT_EQ(g_Mouse_Plot_Pos, 90);
    ASSERT_TRUE(testsupport::clickAt(*f.graph().VSDraw1, pixelOf(*f.graph().VSDraw1, 200)));
    ASSERT_TRUE(testsupport::clickAt(*f.graph().VSDraw2, pixelOf(*f.graph().VSDraw2, 200),
                                     Qt::RightButton));
    EXPECT_EQ(f.graph().MUS_Down_X, -1);
    EXPECT_EQ(caption(1), "   歩行中 _ 00：00");
}

TEST_F(CursorReadoutWindow, AStepReadsAtTheCursorAlsoWhileTheGraphWaits) {
    moveTo(90);
    f.graph().Label19[12].setCaption(QStringLiteral(" 測定待機中 "));
    g_Mouse_Plot_Pos = 149;
    f.graph().Step_Width = 1;
    ASSERT_TRUE(testsupport::click(f.graph().Command12[2]));
    EXPECT_EQ(caption(0), "測定時刻 _ 10:05:00");
    EXPECT_EQ(g_Mouse_Plot_Pos, 150);
    EXPECT_TRUE(f.graph().Label19[0].isVisible()) << "the read-out shows where it stands";
    EXPECT_TRUE(f.graph().Line6[0].visible() && f.graph().Line6[1].visible() &&
                f.graph().Line6[2].visible());
}

TEST_F(CursorReadoutWindow, WalkStopFillReadsDashesAndRefusesThePress) {
    g_Walk_Stop_Sample = 200;
    g_Walk_Stop_Mode = 1;
    g_Stop_Fill_Count = 70;
    g_Borg_Chest_Drawn = 1;
    moveTo(230);
    EXPECT_EQ(caption(0), "測定時刻 _ -------");
    EXPECT_EQ(caption(1), "   歩行中 _ -----");
    EXPECT_EQ(caption(13), "Borg _--");
    EXPECT_EQ(f.graph().SSPanel13->caption(), "Borg _--");
    f.graph().MUS_Down_X = -1;
    ASSERT_TRUE(testsupport::clickAt(*f.graph().VSDraw1, pixelOf(*f.graph().VSDraw1, 230)));
    EXPECT_EQ(f.graph().MUS_Down_X, -1);
}

TEST_F(CursorReadoutWindow, AlarmStripPopUp) {
    g_Spo2_Lower_Line = 90;
    g_Pulse_Lower_Line = 50;
    g_Pulse_Upper_Line = 120;
    g_Plot_Spo2[100] = 85;
    g_Plot_Pulse[100] = 130;
    g_Plot_Spo2[101] = 0;
    f.Tab_Item_Code = "0000";
    f.graph().Label8->setVisible(false);
    f.graph().VSDraw3_MouseMove(0, 0, 100, 0);
    EXPECT_TRUE(f.graph().Label8->visible());
    EXPECT_EQ(f.graph().Label8->caption(), "SPO2 低 / PR 高 異常");
    const int left = f.graph().Label8->leftTwips();
    EXPECT_NEAR(left, f.graph().VSDraw3->widthTwips() / 360.0 * 100 + 200, 15);

    f.graph().VSDraw3_MouseMove(0, 0, 101, 0);
    EXPECT_TRUE(f.graph().Label8->visible()) << "a sample without data leaves the pop-up as it was";
    EXPECT_EQ(f.graph().Label8->leftTwips(), left);

    moveTo(50);
    EXPECT_FALSE(f.graph().Label8->visible()) << "the SpO2 graph hides the pop-up";
    f.graph().VSDraw3_MouseMove(0, 0, 100, 0);
    f.graph().VSDraw2_MouseMove(0, 0, 50, 0);
    EXPECT_TRUE(f.graph().Label8->visible()) << "the pulse graph leaves it";
    f.graph().VSDraw3_MouseMove(0, 0, 50, 0);
    EXPECT_FALSE(f.graph().Label8->visible());
}

TEST_F(CursorReadoutWindow, PulseGraphKeepsTheCursorOutsideAWalkTestWindow) {
    struct {
        int windowFirst, windowSamples;
        bool placed;
    } const cases[] = {{0, 360, true}, {0, 3600, false}, {-1, 360, false}};
    for (const auto& c : cases) {
        g_Window_First = c.windowFirst;
        g_Window_Samples = c.windowSamples;
        g_Mouse_Plot_Pos = 7;
        f.graph().VSDraw2_MouseMove(0, 0, 50, 0);
        EXPECT_EQ(g_Mouse_Plot_Pos, c.placed ? 50 : 7) << c.windowSamples;
        EXPECT_EQ(f.graph().Line6[2].visible(), c.placed) << c.windowSamples;
        EXPECT_EQ(f.graph().Label19[0].caption(), "測定時刻 _ 10:01:40")
            << "the values are read all the same";
    }
}
