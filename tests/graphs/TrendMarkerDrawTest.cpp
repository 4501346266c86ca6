/*
 * Checks what the marker pass puts on the two trend graphs when it runs on the program's shared
 * globals. The fixture loads the main window and brings those globals and both graphs to a known
 * state; a test then changes a few globals, calls Module1::Trend_Marker_Draw and reads the outcome
 * from the display lists, g_Trend_X_Extent or the break arrays. The globals outlive a test, so
 * SetUp has to set again what the pass reads and a test may have changed.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "MainWindowSupport.h"
#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

using platform::DrawShape;

// The shown test: 800 samples one interval apart, the window from sample 100 over 600
// positions, the 3-6-3 protocol, both graphs empty and 1000 units high.
class TrendMarkerDraw : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        useInterval(1);
        g_Sample_Spo2.assign(800, 97);
        g_Sample_Pulse.assign(800, 70);
        g_Sample_Spo2_Marked.assign(800, 97);
        g_Window_First = 100;
        g_Window_Samples = 600;
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Pre_Rest_Shortfall_Keep = 0;
        // Zero in an index or a comment time means that no such marker is set, so a test sees only
        // the markers it asks for.
        g_Walk_Stop_Sample = 0;
        g_Spo2_Recovery_Index = 0;
        g_Pulse_Recovery_Index = 0;
        g_Comment_Time.fill(0);
        g_Show_Recovery_Markers = 1;
        g_Show_Comment_Mark = 1;
        g_Full_Span_View = 0;
        g_Range_State = 0;
        g_Data_File_Invalid = 0;
        g_Print_Mono = 0;
        g_Trend_X_Extent = 0;
        for (platform::VSDraw* graph : {form->graph().VSDraw1, form->graph().VSDraw2}) {
            graph->clear();
            graph->setScaleHeight(1000);
            graph->setPenWidth(0);
        }
    }
    // The time texts are rebuilt together with the interval because a position is the elapsed
    // seconds over the interval: at 4 s the samples lie 4 s apart and still stand one position
    // apart, so sample 400 stays at x 300.
    void useInterval(int seconds) {
        g_Sample_Interval = seconds;
        g_Sample_Time.assign(800, QString());
        for (int i = 0; i < 800; ++i) {
            g_Sample_Time[i] = platform::dora::Num2Time(36000 + i * seconds);
        }
    }
    // Comparing doubles exactly works because the tests ask for whole positions. Both ends have to
    // match, so a slanted line is not found.
    static std::vector<DrawShape> linesAt(const platform::VSDraw* graph, double x) {
        std::vector<DrawShape> found;
        for (const DrawShape& shape : graph->displayList()) {
            if (shape.kind == DrawShape::Kind::Line && shape.x1 == x && shape.x2 == x) {
                found.push_back(shape);
            }
        }
        return found;
    }
    Form2* form = nullptr;
};

TEST_F(TrendMarkerDraw, WalkStopLineCrossesBothGraphsAndSetsTheExtent) {
    g_Walk_Stop_Sample = 400;
    Module1::Trend_Marker_Draw();
    for (const platform::VSDraw* graph : {form->graph().VSDraw1, form->graph().VSDraw2}) {
        const auto lines = linesAt(graph, 300);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].y1, 1000);
        EXPECT_EQ(lines[0].y2, 0);
        EXPECT_EQ(lines[0].penColor, 0x8080FFu);
        EXPECT_EQ(graph->displayList().size(), 1u);
        EXPECT_EQ(graph->penWidth(), 0) << "the pass leaves both pens at width 0";
    }
    // The extent is 1.005 times the position of the line: 300 * 1.005 = 301.5.
    EXPECT_DOUBLE_EQ(g_Trend_X_Extent, 301.5);
}

TEST_F(TrendMarkerDraw, MarkerPenWidthFollowsTheInterval) {
    // Pairs of interval and width. The 12 minutes of 3-6-3 make 720 samples at 1 s, 360 at 2 s and
    // 180 at 4 s.
    const std::array<std::pair<int, int>, 3> widths{{{1, 3}, {2, 2}, {4, 1}}};
    for (const auto& [seconds, width] : widths) {
        useInterval(seconds);
        // A line left from the round before would stand at the same x 300 and be counted as well.
        form->graph().VSDraw1->clear();
        g_Walk_Stop_Sample = 400;
        Module1::Trend_Marker_Draw();
        const auto lines = linesAt(form->graph().VSDraw1, 300);
        ASSERT_EQ(lines.size(), 1u) << seconds << " s";
        EXPECT_EQ(lines[0].penWidth, width) << seconds << " s";
    }
}

TEST_F(TrendMarkerDraw, CommentTickAndRecoveryLinesGoToTheirOwnGraphs) {
    // The tick stands at the sample index itself, 250, while the recovery lines count from the
    // window's first sample: 500 - 100 = 400 and 520 - 100 = 420.
    g_Comment_Time[1] = 250;
    g_Spo2_Recovery_Index = 500;
    g_Pulse_Recovery_Index = 520;
    Module1::Trend_Marker_Draw();

    const auto tick = linesAt(form->graph().VSDraw1, 250);
    ASSERT_EQ(tick.size(), 1u);
    EXPECT_EQ(tick[0].y1, 20);
    EXPECT_EQ(tick[0].y2, 0);
    EXPECT_EQ(tick[0].penWidth, 2);
    EXPECT_EQ(tick[0].penColor, 0xC000u);

    const auto spo2 = linesAt(form->graph().VSDraw1, 400);
    ASSERT_EQ(spo2.size(), 1u);
    EXPECT_EQ(spo2[0].penColor, 0xC0C0FFu);
    EXPECT_EQ(spo2[0].penWidth, 3);
    EXPECT_EQ(linesAt(form->graph().VSDraw2, 420).size(), 1u);
    EXPECT_TRUE(linesAt(form->graph().VSDraw2, 400).empty());
    EXPECT_TRUE(linesAt(form->graph().VSDraw2, 250).empty());
}

TEST_F(TrendMarkerDraw, RestBreakPositionsAreRebuiltAtEveryCall) {
    // Stale values in every slot show whether the pass also resets the slots it has no break for.
    g_Break_Start_Pos.fill(99);
    g_Break_End_Pos.fill(99);
    for (const int i : {110, 111, 112, 113, 114, 120, 130, 131, 132}) {
        g_Sample_Spo2_Marked[i] = 355;
    }
    Module1::Trend_Marker_Draw();
    // Samples 110 to 114 become positions 10 to 14, and the lone sample 120 both starts and ends
    // its break at 20. The eight slots not listed are zero by aggregate initialisation, so zeros
    // are demanded there too.
    EXPECT_EQ(g_Break_Start_Pos, (std::array<int, 11>{10, 20, 30}));
    EXPECT_EQ(g_Break_End_Pos, (std::array<int, 11>{14, 20, 32}));
}

TEST_F(TrendMarkerDraw, AMarkerPastSample32767IsDrawn) {
    g_Sample_Spo2.assign(40100, 97);
    g_Sample_Pulse.assign(40100, 70);
    g_Sample_Spo2_Marked.assign(40100, 97);
    g_Sample_Time.assign(40100, QString());
    for (int i = 0; i < 40100; ++i) {
        g_Sample_Time[i] = platform::dora::Num2Time(i);
    }
    // With the window at sample 0 a position equals its sample number, so index and position both
    // lie past the signed 16-bit range.
    g_Window_First = 0;
    g_Window_Samples = 40099;
    g_Walk_Stop_Sample = 40000;
    Module1::Trend_Marker_Draw();
    EXPECT_EQ(linesAt(form->graph().VSDraw1, 40000).size(), 1u);
    // 40000 * 1.005 = 40200 is more than the window's 40099 samples: the extent is not cut to the
    // window.
    EXPECT_DOUBLE_EQ(g_Trend_X_Extent, 40200);
}

}  // namespace
