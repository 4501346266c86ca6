/*
 * Checks what the area page draws and writes, using a real main window and the display lists its
 * surfaces record. SetUp puts the form and the global settings into a known state, useWalk then
 * fills the global sample arrays, and each test calls one drawing step. The overlay tests go
 * through Module1::Area_HR_Graph_Draw, while the sample pass and the result captions are driven
 * directly with a hand-filled AreaRun. Since input and much of the output travel through globals,
 * a test must finish setting them before it draws.
 */
#include <gtest/gtest.h>

#include <QTime>
#include <vector>

#include "MainWindowSupport.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/AreaRun.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/FirstDrawFlags.h"
#include "graphs/Module1_AreaPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

using platform::DrawShape;

// Pen colours that linesIn filters on. The exact line counts below hold only while no other kind
// of line on the same surface shares one of them.
constexpr std::uint32_t kAreaTestMarker = 12632319;
constexpr std::uint32_t kAreaTestTrace = 255;
constexpr std::uint32_t kAreaTestRecovered = 49152;

// The main window with the two surfaces and the captions of the target heart-rate page, a
// patient entered, and a 3-6-3 walk at `interval` seconds whose window starts at `first`.
class AreaPageDraw : public ::testing::Test {
protected:
    // Globals outlive a test, so values that single tests change, such as g_Show_Recovery_Markers,
    // g_Area_Alt_Mode and the rest markers, are put back here. The sample arrays are not: a test
    // that draws from them calls useWalk first.
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        for (const int index : {4, 5}) {
            if (!form->evaluation().VSDraw6.contains(index)) {
                form->evaluation().VSDraw6.add(index, new platform::VSDraw(form));
            }
            // A surface that already exists is reused, so it is emptied here; the tests count
            // lines exactly and would also count older ones.
            form->evaluation().VSDraw6[index].clear();
        }
        for (const int index : {35, 39, 56, 57, 63, 64, 65, 66, 67, 68, 69, 70}) {
            if (!form->evaluation().Label18.contains(index)) {
                form->evaluation().Label18.add(index, new platform::Label(form));
            }
            // The caption of Label18(35) has to start empty, because text in it keeps the overlay
            // from being drawn.
            form->evaluation().Label18[index].setCaption(QString());
        }
        form->testData().Text2[7].setText("170");
        form->testData().Text2[8].setText("60");
        // A blank Text8 means no patient and stops the overlay, so it needs some text here.
        form->testData().Text8->setText("30");
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Print_Mono = 0;
        g_Print_Drawing = 0;
        // With reference 96 and ranges 4 and 8, SpO2 95 to 92 falls in the first band, 91 to 88
        // reaches the second, and anything lower reaches the third.
        g_Base_Spo2 = 96;
        g_Area_Drop_Range_1 = 4;
        g_Area_Drop_Range_2 = 8;
        g_Area_Alt_Mode = 0;
        g_Show_Recovery_Markers = 1;
        g_Range_State = 0;
        g_Range_End_Sample = 0;
        g_Data_File_Invalid = 0;
        g_Pre_Rest_Shortfall = 0;
        g_Pre_Rest_Shortfall_Keep = 0;
        g_Rest_Marker_Count = 0;
        g_Rest_Marker_Start.fill(0);
        g_Rest_Marker_End.fill(0);
        g_First_Draw_Done = 1;
        g_New_Data_Loaded = 0;
    }
    // A walk window of 12 minutes from `first`, SpO2 96 and pulse 80 throughout.
    void useWalk(int first, int interval) {
        // 720 s are the twelve minutes of 3-6-3: 360 samples at 2 s, 720 at 1 s. Another 200
        // samples follow the window, so the recording does not end together with it.
        const int samples = 720 / interval;
        const int count = first + samples + 200;
        g_Sample_Interval = interval;
        // Ten slots beyond the last sample keep an empty time and zero values, which is how the
        // end of the data looks to a reader of the arrays.
        g_Sample_Time.assign(count + 10, QString());
        g_Sample_Spo2.assign(count + 10, 0);
        g_Sample_Pulse.assign(count + 10, 0);
        for (int i = 0; i < count; ++i) {
            // QTime wraps at midnight. The latest sample used with this helper, index 40559 at 2
            // s, lies at 81118 s and so stays within one day of 86400 s.
            g_Sample_Time[i] = QTime(0, 0).addSecs(i * interval).toString("hh:mm:ss");
            g_Sample_Spo2[i] = 96;
            g_Sample_Pulse[i] = 80;
        }
        g_Sample_Spo2_Marked = g_Sample_Spo2;
        // This is the index of the last sample, one less than the number of samples filled.
        g_Sample_Count = count - 1;
        g_Window_First = first;
        g_Opened_Window_First = first;
        g_Window_Samples = samples;
    }
    // Keeps the drawing order, so callers can compare by position, as the phase lines are checked
    // from left to right.
    static std::vector<DrawShape> linesIn(const platform::VSDraw& graph, std::uint32_t colour) {
        std::vector<DrawShape> found;
        for (const DrawShape& s : graph.displayList()) {
            if (s.kind == DrawShape::Kind::Line && s.penColor == colour) {
                found.push_back(s);
            }
        }
        return found;
    }
    platform::VSDraw& spo2() { return form->evaluation().VSDraw6[4]; }
    platform::VSDraw& pulse() { return form->evaluation().VSDraw6[5]; }
    Form2* form = nullptr;
};

TEST_F(AreaPageDraw, OverlayDrawsPhaseLinesMarkersAndTicksAlsoPastSixteenBits) {
    // 40000 does not fit a signed 16-bit index. The expected x values are the same for both
    // windows, since positions count from the walk and not from the start of the recording.
    for (const int first : {0, 40000}) {
        SCOPED_TRACE(first);
        useWalk(first, 2);
        // Recovery 30 and 10 samples after the walk end: x = 10 + 180 + 30 and 10 + 180 + 10.
        g_Spo2_Recovery_Index = first + 90 + 180 + 30;
        g_Pulse_Recovery_Index = first + 90 + 180 + 10;
        for (platform::VSDraw* graph : {&spo2(), &pulse()}) {
            // The second round draws on the same surfaces; without clearing, it would find eight
            // phase lines instead of four.
            graph->clear();
            // At 2 s the width is 10 samples of lead-in, 180 of walk and 90 of recovery, 280 in
            // all, so one unit is one sample.
            graph->setScaleWidth(280);
        }
        // The heights differ so that a line drawn with the other graph's height is noticed.
        spo2().setScaleHeight(200);
        pulse().setScaleHeight(150);
        Module1::Area_HR_Graph_Draw();

        for (platform::VSDraw* graph : {&spo2(), &pulse()}) {
            const double h = graph->scaleHeight();
            const std::vector<DrawShape> black = linesIn(*graph, platform::colour::kBlack);
            ASSERT_EQ(black.size(), 4u);
            // Left edge, walk start, walk end (10 + 180) and recovery end (190 + 90), each a
            // vertical line over the full height.
            const double xs[] = {1, 10, 190, 280};
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(black[i].x1, xs[i]);
                EXPECT_EQ(black[i].x2, xs[i]);
                EXPECT_EQ(black[i].y1, 0);
                EXPECT_EQ(black[i].y2, h);
            }
            const std::vector<DrawShape> ticks = linesIn(*graph, platform::syscolor::kWindowText);
            ASSERT_EQ(ticks.size(), 10u);
            // One tick a minute, 30 samples at 2 s, from the walk start at 10 to 10 + 9 * 30 =
            // 280. Each rises 3 % from the bottom edge: at height 200 it runs from 200 to 194.
            for (std::size_t n = 0; n < ticks.size(); ++n) {
                EXPECT_DOUBLE_EQ(ticks[n].x1, 10 + 30.0 * n);
                EXPECT_EQ(ticks[n].y1, h);
                EXPECT_DOUBLE_EQ(ticks[n].y2, 0.97 * h);
            }
        }
        const struct {
            platform::VSDraw* graph;
            double x;
        } markers[] = {{&spo2(), 220}, {&pulse(), 200}};
        // Each graph takes its own recovery index, so the markers stand at different places, drawn
        // from the bottom edge up to 0.
        for (const auto& m : markers) {
            const std::vector<DrawShape> found = linesIn(*m.graph, kAreaTestMarker);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].x1, m.x);
            EXPECT_EQ(found[0].x2, m.x);
            EXPECT_EQ(found[0].y1, m.graph->scaleHeight());
            EXPECT_EQ(found[0].y2, 0);
            EXPECT_EQ(found[0].penWidth, 2);
        }
    }
    EXPECT_EQ(g_Area_X_Walk_End, 190);
    EXPECT_EQ(g_Plot_Window_Offset, 0);
}

TEST_F(AreaPageDraw, OverlayMarksRestsAndLeavesMarkersOffWhenAsked) {
    useWalk(100, 2);
    g_Spo2_Recovery_Index = 100 + 90 + 180 + 30;
    g_Pulse_Recovery_Index = 100 + 90 + 180 + 10;
    g_Show_Recovery_Markers = 0;
    g_Rest_Marker_Count = 3;
    // Entry 0 is not used. Entry 1 has a start but no end, entry 2 is blank and entry 3 is a
    // complete rest from 320 to 330.
    g_Rest_Marker_Start = {0, 300, 0, 320};
    g_Rest_Marker_End = {0, 0, 0, 330};
    // The marked copy is reduced to ten zeros, so the 96 expected at 299 shows that the draw
    // rebuilds it from g_Sample_Spo2.
    g_Sample_Spo2_Marked.assign(10, 0);
    Module1::Area_HR_Graph_Draw();
    EXPECT_TRUE(linesIn(spo2(), kAreaTestMarker).empty());
    EXPECT_TRUE(linesIn(pulse(), kAreaTestMarker).empty());
    // The open rest is closed on its own start sample, and the mark replaces the SpO2 value at 300
    // alone; its neighbours and the inside of the complete rest keep 96.
    EXPECT_EQ(g_Rest_Marker_End[1], 300);
    EXPECT_EQ(g_Sample_Spo2_Marked[299], 96);
    EXPECT_EQ(g_Sample_Spo2_Marked[300], 355);
    EXPECT_EQ(g_Sample_Spo2_Marked[301], 96);
    EXPECT_EQ(g_Sample_Spo2_Marked[325], 96);
}

// Each condition is tried alone: the caption is emptied again before the patient field is blanked,
// so the second call can only be stopped by the missing patient.
TEST_F(AreaPageDraw, OverlayDrawsNothingWithoutRecoveryOrPatient) {
    useWalk(0, 2);
    g_Spo2_Recovery_Index = 300;
    form->evaluation().Label18[35].setCaption("SpO2 の 安静回復時間がありません。");
    Module1::Area_HR_Graph_Draw();
    form->evaluation().Label18[35].setCaption(QString());
    form->testData().Text8->setText(" ");
    Module1::Area_HR_Graph_Draw();
    EXPECT_TRUE(spo2().displayList().empty());
    EXPECT_TRUE(pulse().displayList().empty());
}

TEST_F(AreaPageDraw, SamplePassDrawsTracesAndHatchDeepInALongRecording) {
    const int first = 60000;
    useWalk(first, 1);
    const int walkStart = first + 180;
    // A deficit of 10 against the reference 96, which splits into 4 + 4 + 2 and gives the 2
    // expected in the third band.
    g_Sample_Spo2[walkStart + 10] = 86;
    // Five samples with deficit 1 and one with deficit 6 make the recovery sum of 11. The sample
    // after them is back at 96 and ends the recovery area.
    for (int i = walkStart + 360; i < walkStart + 365; ++i) {
        g_Sample_Spo2[i] = 95;
    }
    g_Sample_Spo2[walkStart + 365] = 90;
    g_Spo2_Recovery_Index = walkStart + 400;
    graphs::AreaRun run;
    run.Third_Samples = 20;
    run.Span_Samples = 560;
    // With these values SpO2 s is drawn at 800 + 200 - 10 * s, so 96 lies at 40, and pulse p at 50
    // + 100 - p, so 80 lies at 70.
    run.Area_Spo2_Bottom10 = 800;
    run.Area_Spo2_Height = 200;
    run.Area_Pulse_Bottom = 50;
    run.Area_Pulse_Height = 100;
    form->evaluation().areaSamplePass(run);

    EXPECT_EQ(run.Area_Walk_Sum, 10);
    EXPECT_EQ(run.Area_Walk_Band3, 2);
    EXPECT_EQ(run.Area_Recovery_Sum, 11);
    // The walk start lies at x 20; the reference at y 40, SpO2 95 at 50, 86 at 140, 90 at 100.
    const auto has = [](const std::vector<DrawShape>& lines, double x1, double y1, double x2,
                        double y2) {
        for (const DrawShape& s : lines) {
            if (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2) {
                return true;
            }
        }
        return false;
    };
    const std::vector<DrawShape> trace = linesIn(spo2(), kAreaTestTrace);
    // First the segment from the sample before, at the reference, down to 86, then the vertical
    // hatch from the reference line to the trace at the same x.
    EXPECT_TRUE(has(trace, 29, 40, 30, 140));
    EXPECT_TRUE(has(trace, 30, 40, 30, 140));
    const std::vector<DrawShape> recovered = linesIn(spo2(), kAreaTestRecovered);
    // Segment and hatch of each of the six recovery samples before SpO2 is back.
    ASSERT_EQ(recovered.size(), 12u);
    EXPECT_TRUE(has(recovered, 384, 50, 385, 100));
    EXPECT_TRUE(has(recovered, 385, 40, 385, 100));
    EXPECT_TRUE(has(pulse().displayList(), 29, 70, 30, 70));
    // The pass ends with the first point beyond the span of 560, and that point is still drawn.
    EXPECT_EQ(spo2().displayList().back().x2, 560 + 1);
}

TEST_F(AreaPageDraw, ResultsWriteCaptionsAndCloseTheFirstDrawing) {
    graphs::AreaRun run;
    run.Area_Walk_Sum = 123456;
    run.Area_Walk_Band1 = 123456;
    // Both flags start opposite to their expected end values, which shows that writing the results
    // closes the first drawing.
    g_First_Draw_Done = 0;
    g_New_Data_Loaded = 1;
    form->evaluation().areaResults(run);
    EXPECT_EQ(form->evaluation().Label18[56].caption(), "123456 (  100 % )");
    EXPECT_EQ(form->evaluation().Label18[57].caption(), "    0 (    0 % )");
    EXPECT_EQ(form->evaluation().Label18[70].caption(), "基準値-4");
    EXPECT_EQ(form->evaluation().Label18[69].caption(), "基準値-8");
    EXPECT_EQ(form->evaluation().Label18[68].caption(), "基準値以下");
    EXPECT_EQ(form->evaluation().Label18[64].caption(), "123456");
    EXPECT_EQ(form->evaluation().Label18[39].caption(), "100 %");
    EXPECT_EQ(form->evaluation().Label18[66].caption(), "0 %");
    EXPECT_EQ(g_First_Draw_Done, 1);
    EXPECT_EQ(g_New_Data_Loaded, 0);

    // Alternate mode hides the walk and recovery totals behind asterisks. Label18(64) still shows
    // the 123456 of band 1, not the new walk sum of 5.
    g_Area_Alt_Mode = -1;
    run.Area_Walk_Sum = 5;
    form->evaluation().areaResults(run);
    EXPECT_EQ(form->evaluation().Label18[56].caption(), "*****");
    EXPECT_EQ(form->evaluation().Label18[57].caption(), "*****");
    EXPECT_EQ(form->evaluation().Label18[64].caption(), "123456");
}

}  // namespace
