/*
 * Checks how the live graphs of SpO2 and pulse rate are drawn, by reading back the display lists
 * of the form's drawing widgets rather than by looking at pixels. The state under test is a large
 * set of globals, which the fixture sets to a known walk test before each case and partly clears
 * afterwards. A test either writes the series straight into the sample arrays and calls one
 * drawing routine, or feeds text records through the timer and sample step under a virtual clock.
 * The last test compares graphs drawn step by step with a full redraw of the same moment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestFolder.h"
#include "analysis/AnalysisGlobals.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/Module1_Palette.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "device/LinkGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/SampleClock.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

using Shape = platform::DrawShape;
using ShapeKind = platform::DrawShape::Kind;

// The tests tell marks apart by exact colour, so a colour changed in the drawing code has to be
// changed here too, or the matching shapes are no longer found.
constexpr std::uint32_t kGrey = platform::rgb(128, 128, 128);
constexpr std::uint32_t kSpo2Trace = platform::rgb(0, 0, 255);
constexpr std::uint32_t kPulseTrace = platform::rgb(0, 128, 0);
constexpr std::uint32_t kRestBand = platform::rgb(255, 255, 192);
constexpr std::uint32_t kRestBar = platform::rgb(192, 255, 192);
constexpr std::uint32_t kLimit = platform::rgb(128, 255, 128);
constexpr std::uint32_t kGraphOrange = platform::rgb(255, 128, 0);
constexpr std::uint32_t kChestFill = platform::rgb(255, 128, 128);
constexpr std::uint32_t kLegFill = platform::rgb(128, 128, 255);

// Text matches whatever its colour, so callers looking for labels pass 0. A line matches by its
// pen alone, and other shapes by pen or brush, in drawing order.
std::vector<Shape> shapes(const platform::VSDraw& graph, ShapeKind kind, std::uint32_t colour) {
    std::vector<Shape> found;
    for (const Shape& s : graph.displayList()) {
        if (s.kind == kind && (kind == ShapeKind::Text || s.penColor == colour ||
                               (kind != ShapeKind::Line && s.brushColor == colour))) {
            found.push_back(s);
        }
    }
    return found;
}

// Compares the brush alone, so a shape merely outlined in the colour is left out. Bars, bands and
// rating marks are counted through this, where an outline must not count as a fill.
std::vector<Shape> filled(const platform::VSDraw& graph, ShapeKind kind, std::uint32_t fill) {
    std::vector<Shape> found;
    for (const Shape& s : graph.displayList()) {
        if (s.kind == kind && s.brushColor == fill) {
            found.push_back(s);
        }
    }
    return found;
}

// The exact comparison of doubles holds because the positions tested are whole sample numbers.
bool verticalAt(const Shape& s, double x) {
    return s.kind == ShapeKind::Line && s.x1 == x && s.x2 == x;
}

// The main window in a six-minute walk test (3-6-3 minutes, one sample a second) with a live
// series of `n` readings from 10:00:00.
class LiveGraph : public ::testing::Test {
protected:
    void SetUp() override {
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
        // Time then moves just when a test calls advance(), which keeps the number of samples per
        // record predictable.
        clock->setAdvanceOnDoEvents(false);
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        // The four captions are the ends of the two scales. SpO2 runs from 100 to 40, 60 points
        // drawn 600 high, so a level lies at (100 - value) * 10. Pulse runs from 150 to 50 at one
        // unit a beat, so a rate lies at 150 - value.
        form->graph().Label2->setCaption("100");
        form->graph().Label1->setCaption("40");
        form->graph().Label9->setCaption("150");
        form->graph().Label10->setCaption("50");
        form->graph().Label19[12].setCaption(QString());
        g_Print_Mono = 0;
        g_Print_Drawing = 0;
        g_Run_Mode = 3;
        g_After_Test_Phase = 0;
        // 3 + 6 + 3 minutes of 60 seconds at one sample a second. It has to agree with the minutes
        // and steps set below.
        g_Test_Samples = 720;
        g_Sample_Count = 0;
        g_Window_First = 0;
        g_Window_First_Kept = 0;
        g_Walk_Stop_Skip = 0;
        g_Walk_Stop_Sample = 0;
        g_Walk_Stop_Mode = 0;
        g_Walk_Stop_Disabled = 1;
        g_Comm_Interval_Sec = 1;
        g_Sample_Interval = 1;
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Pre_Rest_Step = g_Walk_Step = g_Post_Rest_Step = 1;
        g_Pre_Rest_Steps = 3;
        g_Walk_Steps = 6;
        g_Post_Rest_Steps = 3;
        g_Pre_Rest_Shortfall = 0;
        g_Post_Rest_Samples = 0;
        g_Tail_Shortfall = 0;
        g_Range_State = 0;
        g_Data_File_Invalid = 0;
        g_Plot_X_Built = 0;
        g_Spo2_Upper_Line = 101;
        g_Spo2_Lower_Line = 90;
        g_Pulse_Upper_Line = 150;
        g_Pulse_Lower_Line = 40;
        g_Show_Spo2_Upper_Line = g_Show_Spo2_Lower_Line = 0;
        g_Show_Pulse_Upper_Line = g_Show_Pulse_Lower_Line = 0;
        g_Show_Spo2_Base_Line = g_Show_Recovery_Ref_Lines = g_Show_Comment_Mark = 0;
        g_Show_Recovery_Markers = 0;
        g_Borg_Scale_Max = 0;
        g_Borg_Chest_Mode = g_Borg_Legs_Mode = 0;
        g_Borg_Chest_Display = g_Borg_Leg_Display = 100;
        g_Start_Mat_On = 0;
        g_Borg_Prompt_Minutes.fill(0);
        g_Comment_Time.fill(0);
        g_Rest_Marker_Count = 0;
        g_Rest_Marker_Start.fill(0);
        g_Rest_Marker_End.fill(0);
        g_Rest_Edge = 0;
        g_Rest_Draw_Count = 0;
        g_Break_Start_Pos.fill(0);
        g_Break_End_Pos.fill(0);
        g_Band_Rest_Start = g_Band_Walk_Start = g_Band_Walk_End = g_Band_Rest_End = 0;
        g_Base_Line_Mode = 0;
        g_Spo2_Base_Line = 90;
        // 0 stands for a sample not yet received. The 4000 slots also bound what fill() may write,
        // as it does not check n.
        g_Sample_Spo2.assign(4000, 0);
        g_Sample_Pulse.assign(4000, 0);
        g_Sample_Time.assign(4000, QString());
        g_Live_Sample_No = 0;
    }

    // The live test is over: the next test's live steps find no walk test to draw.
    void TearDown() override {
        g_Run_Mode = 0;
        g_Test_Samples = 0;
        g_Window_Samples = 0;
        g_Walk_Stop_Disabled = 1;
        g_Plot_X_Built = 0;
        g_Live_Sample_No = 0;
    }

    // Writes samples 0 to n - 1, timed one second apart from 36000 seconds, which is 10:00:00.
    // Slots from n on keep what they held, and tests overwrite single samples afterwards.
    void fill(int n, int spo2 = 97, int pulse = 80) {
        for (int i = 0; i < n; ++i) {
            g_Sample_Spo2[i] = spo2;
            g_Sample_Pulse[i] = pulse;
            g_Sample_Time[i] = platform::dora::Num2Time(36000 + i);
        }
        // The index of the newest sample, not the count, which is what Blu_Make_Graph expects.
        // fill(40) leaves 39, and the line for the present moment is drawn there.
        g_Live_Sample_No = n - 1;
    }

    platform::VirtualClock* clock = nullptr;
    Form2* form = nullptr;
};

TEST_F(LiveGraph, FewerThan24SamplesDrawNothing) {
    g_Run_Mode = 2;
    fill(20);
    form->live().Blu_Make_Graph();
    // The window length is updated even though nothing is drawn: 20 samples leave 19, the newest
    // index.
    EXPECT_EQ(g_Window_Samples, 19);
    EXPECT_TRUE(form->graph().VSDraw1->displayList().empty());
    EXPECT_TRUE(form->graph().VSDraw3->displayList().empty());
    EXPECT_EQ(g_Plot_X_Built, 0);
}

TEST_F(LiveGraph, FrameTracesStripAndNowLine) {
    fill(40);
    // Sample 10 has neither value, and sample 20 lies under the lower line of 90. These are the
    // two samples that should leave a mark on the strip.
    g_Sample_Spo2[10] = 255;
    g_Sample_Pulse[10] = 255;
    g_Sample_Spo2[20] = 85;
    g_Band_Walk_Start = 180;
    g_Band_Walk_End = 540;
    g_Band_Rest_End = 720;
    form->live().Blu_Make_Graph();

    const platform::VSDraw& spo2 = *form->graph().VSDraw1;
    EXPECT_EQ(spo2.scaleWidth(), 720);
    EXPECT_EQ(spo2.scaleHeight(), 600);
    EXPECT_EQ(form->graph().VSDraw2->scaleHeight(), 100);
    // The rest phases are shaded from 0 to 180 and from 540 to 720, while the walk between them
    // stays unshaded.
    const std::vector<Shape> bands = filled(spo2, ShapeKind::Rectangle, kRestBand);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].x2, 180);
    EXPECT_EQ(bands[1].x1, 540);
    EXPECT_EQ(bands[1].y2, 600);
    std::vector<Shape> grid;
    for (const Shape& s : spo2.displayList()) {
        if (s.kind == ShapeKind::Line && s.penStyle == platform::Drawing::Dot) {
            grid.push_back(s);
        }
    }
    // With the last line at 600, thirty evenly spaced lines lie 20 units or 2 SpO2 points apart,
    // the same step as the labels from 98 down to 40.
    ASSERT_EQ(grid.size(), 30u);
    EXPECT_EQ(grid.back().y1, 600);
    // One label every 31 of the strip's 1000 from " 98" down to " 40", but for those that the
    // top caption "100" over the strip would half hide.
    const std::vector<Shape> labels = shapes(form->VSDraw7[0], ShapeKind::Text, 0);
    const QWidget& spo2Strip = form->VSDraw7[0];
    // The caption and the strip are separate widgets, so both are taken to global coordinates
    // before the caption's lower edge is expressed in pixels of the strip.
    const int captionBottom =
        form->graph().Label2->mapToGlobal(QPoint(0, form->graph().Label2->height())).y() -
        spo2Strip.mapToGlobal(QPoint()).y();
    ASSERT_FALSE(labels.empty());
    // Label k, counted from 0, lies at 31 * (k + 1), so the first label present tells how many
    // were left out. If it lay at 93, 93 / 31 - 1 = 2 would be hidden, it would read 94, and 28
    // would remain.
    const int hidden = int(labels.front().y1) / 31 - 1;
    EXPECT_GT(hidden, 0) << "on this graph \" 98\" would lie under \"100\"";
    EXPECT_EQ(labels.front().y1, 31 * (hidden + 1));
    EXPECT_EQ(labels.front().text, QString::number(98 - 2 * hidden).rightJustified(3));
    // Together these two checks pin the cut: the first label kept starts at or below the caption's
    // lower edge, and the last one hidden starts above it.
    EXPECT_GE(labels.front().y1 * spo2Strip.height() / 1000, captionBottom);
    EXPECT_LT(31 * hidden * spo2Strip.height() / 1000, captionBottom);
    EXPECT_EQ(labels.size(), std::size_t(30 - hidden));
    EXPECT_EQ(labels.back().text, " 40");
    EXPECT_EQ(shapes(form->VSDraw7[1], ShapeKind::Text, 0).back().text, " 50");

    // 39 samples joined from the first, less the one without a value: the next one is joined
    // from the last valid level.
    EXPECT_EQ(shapes(spo2, ShapeKind::Line, kSpo2Trace).size(), 38u);
    EXPECT_EQ(shapes(*form->graph().VSDraw2, ShapeKind::Line, kPulseTrace).size(), 38u);
    // The line for the present moment is the last shape on the graph, so it lies over the traces.
    const Shape& now = spo2.displayList().back();
    EXPECT_TRUE(verticalAt(now, 39));
    EXPECT_EQ(now.penColor, kGrey);
    // Drawing writes to the stored series: where both values were 255, the SpO2 is 254 afterwards.
    // Code reading the series after a redraw has to treat both codes as missing.
    EXPECT_EQ(g_Sample_Spo2[10], 254);

    // A missing sample is marked dark grey and one under the lower line blue, at its own position.
    // The other 38 samples leave no mark.
    const auto& strip = form->graph().VSDraw3->displayList();
    ASSERT_EQ(strip.size(), 2u);
    EXPECT_TRUE(verticalAt(strip[0], 10));
    EXPECT_EQ(strip[0].penColor, platform::rgb(64, 64, 64));
    EXPECT_TRUE(verticalAt(strip[1], 20));
    EXPECT_EQ(strip[1].penColor, platform::rgb(0, 0, 255));

    EXPECT_EQ(form->graph().Label20->caption(), "720");
    EXPECT_EQ(g_Plot_X_Built, 1);
    EXPECT_TRUE(form->graph().VSDraw1->enabled());
    EXPECT_EQ(g_Plot_Spo2[20], 85);
    EXPECT_EQ(g_Plot_X_Sample[39], 39);
}

// Records with an SpO2 and no pulse rate are taken as the SpO2 beside the code 255: the live
// graph draws neither trace there nor marks the strip, though the SpO2 lies below the lower line,
// and the series keeps what it stored.
TEST_F(LiveGraph, AnSpo2WithoutPulseRateIsNeitherDrawnNorMarked) {
    // Each SpO2 is 85, under the lower line of 90, so samples 20 to 24 would be marked too if the
    // missing pulse rate did not rule them out.
    fill(40, 85);
    for (int i = 20; i < 25; ++i) {
        g_Sample_Pulse[i] = 255;
    }
    form->live().Blu_Make_Graph();

    for (const Shape& s : shapes(*form->graph().VSDraw2, ShapeKind::Line, kPulseTrace)) {
        // Drawn as a rate, the code 255 would lie at 150 - 255 = -105, far above the top edge.
        EXPECT_GE(std::min(s.y1, s.y2), 0);
        // No joining line may end on samples 20 to 24. One that bridges the hole from 19 to 25
        // passes, because its end is 25, and vertical strokes are exempt.
        EXPECT_FALSE(s.x2 >= 20 && s.x2 < 25 && s.x1 != s.x2) << s.x1 << " " << s.x2;
    }
    for (const Shape& s : shapes(*form->graph().VSDraw1, ShapeKind::Line, kSpo2Trace)) {
        EXPECT_FALSE(s.x2 >= 20 && s.x2 < 25 && s.x1 != s.x2) << s.x1 << " " << s.x2;
    }
    std::vector<double> marked;
    for (const Shape& s : form->graph().VSDraw3->displayList()) {
        marked.push_back(s.x1);
        EXPECT_EQ(s.penColor, platform::rgb(0, 0, 255));
    }
    std::vector<double> expected;
    for (int x = 0; x < 40; ++x) {
        if (x < 20 || x >= 25) {
            expected.push_back(x);
        }
    }
    EXPECT_EQ(marked, expected);
    EXPECT_EQ(g_Sample_Spo2[22], 85);
    EXPECT_EQ(g_Sample_Pulse[22], 255);
}

TEST_F(LiveGraph, LimitLines) {
    fill(30);
    g_Show_Spo2_Upper_Line = g_Show_Spo2_Lower_Line = 1;
    g_Show_Pulse_Upper_Line = g_Show_Pulse_Lower_Line = 1;
    g_Spo2_Upper_Line = 102;
    form->live().Blu_Make_Graph();
    std::vector<double> levels;
    for (const Shape& s : shapes(*form->graph().VSDraw1, ShapeKind::Line, kLimit)) {
        levels.push_back(s.y1);
    }
    // 102 means no limit and lies on the top edge; the lower limit 90 lies 100 tenths down.
    EXPECT_EQ(levels, (std::vector<double>{0, 100}));
    levels.clear();
    for (const Shape& s : shapes(*form->graph().VSDraw2, ShapeKind::Line, kLimit)) {
        levels.push_back(s.y1);
    }
    // The rate 150 lies at 0 and 40 at 150 - 40 = 110. The latter is below the bottom edge at 100,
    // and it still stands in the display list.
    EXPECT_EQ(levels, (std::vector<double>{0, 110}));

    g_Spo2_Upper_Line = 101;
    form->live().Blu_Make_Graph();
    // Unlike 102, the value 101 is placed by the scale: (100 - 101) * 10 = -10, just above the top
    // edge.
    EXPECT_EQ(shapes(*form->graph().VSDraw1, ShapeKind::Line, kLimit).front().y1, -10);
}

TEST_F(LiveGraph, RestBarsClosedAndOpen) {
    fill(300);
    g_Rest_Draw_Count = 2;
    // The closed rest is shifted by this offset, 200 to 205 and 210 to 215, but the open one keeps
    // its start at 250.
    g_Window_First_Kept = 5;
    g_Break_Start_Pos[0] = 200;
    g_Break_End_Pos[0] = 210;
    // Its end stays 0 from SetUp, which is what makes this rest an open one.
    g_Break_Start_Pos[1] = 250;
    form->live().Blu_Make_Graph();
    const std::vector<Shape> bars = filled(*form->graph().VSDraw2, ShapeKind::Rectangle, kRestBar);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].x1, 205);
    EXPECT_EQ(bars[0].x2, 215);
    // The open rest reaches the newest sample.
    EXPECT_EQ(bars[1].x1, 250);
    EXPECT_EQ(bars[1].x2, 299);
}

TEST_F(LiveGraph, CommentAndBorgMinuteMarks) {
    fill(30);
    g_Show_Comment_Mark = 1;
    // Slots count from 1, so the 0 in slot 0 does not end the list. Slot 3 is free, and the 15 in
    // slot 4 behind it is therefore not drawn.
    g_Comment_Time[1] = 25;
    g_Comment_Time[2] = 12;
    g_Comment_Time[4] = 15;
    g_Borg_Prompt_Minutes[1] = 1;
    g_Borg_Prompt_Minutes[3] = 1;
    form->live().Blu_Make_Graph();
    std::vector<double> comments;
    for (const Shape& s :
         shapes(*form->graph().VSDraw1, ShapeKind::Line, platform::rgb(0, 192, 0))) {
        comments.push_back(s.x1);
        EXPECT_EQ(s.y1, 12);
        EXPECT_EQ(s.penWidth, 3);
    }
    // In the order of the samples, up to the first free slot.
    EXPECT_EQ(comments, (std::vector<double>{12, 25}));
    std::vector<double> minutes;
    for (const Shape& s : shapes(*form->graph().VSDraw1, ShapeKind::Line, kGraphOrange)) {
        minutes.push_back(s.x1);
    }
    // A prompt at minute m is drawn at sample 60 * m, hence 60 and 180, even though just 30
    // samples have arrived. In run mode 2, checked next, these marks are left out.
    EXPECT_EQ(minutes, (std::vector<double>{60, 180}));

    g_Run_Mode = 2;
    g_Live_Sample_No = 29;
    form->live().Blu_Make_Graph();
    EXPECT_TRUE(shapes(*form->graph().VSDraw1, ShapeKind::Line, kGraphOrange).empty());
}

TEST_F(LiveGraph, RangeRestSetsTheProtocolSpanAndPhaseLines) {
    form->live().Range_Rest();
    EXPECT_EQ(g_Window_Samples, 720);
    // Three minutes give 180 samples, six more reach 540 and the last three 720. The phase lines
    // stand at the two inner borders.
    EXPECT_EQ(g_Band_Walk_Start, 180);
    EXPECT_EQ(g_Band_Walk_End, 540);
    EXPECT_EQ(g_Band_Rest_End, 720);
    for (platform::VSDraw* graph : {form->graph().VSDraw1, form->graph().VSDraw2}) {
        EXPECT_EQ(graph->scaleWidth(), 720);
        const std::vector<Shape> lines = shapes(*graph, ShapeKind::Line, kGrey);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(verticalAt(lines[0], 180));
        EXPECT_TRUE(verticalAt(lines[1], 540));
    }
    form->live().Blu_GF_Time_Show();
    // Nine labels divide 720 seconds into eight parts of 90, so label 4 reads six minutes. The
    // texts are compared exactly, including the dot in the first and the unit after the last.
    EXPECT_EQ(form->graph().Label3[0].caption(), "00.00");
    EXPECT_EQ(form->graph().Label3[4].caption(), "06:00");
    EXPECT_EQ(form->graph().Label3[8].caption(), "12:00 秒");
}

TEST_F(LiveGraph, ExtremesIntoTheHeaderLabels) {
    fill(8);
    g_Sample_Spo2[2] = 255;
    g_Sample_Pulse[2] = 255;
    g_Sample_Spo2[3] = 91;
    g_Sample_Pulse[3] = 110;
    // A valid SpO2 without a pulse rate: the pulse extremes pass it over.
    g_Sample_Pulse[5] = 255;
    // Here the number is the count, one past the newest index, as the sample step leaves it when
    // the analysis runs. With 8, the newest time shown is that of sample 7, 10:00:07.
    g_Live_Sample_No = 8;
    // The window reaches far past the eight samples received. The zeros behind them must not
    // become the lowest values.
    g_Window_Samples = 720;
    g_Base_Line_Mode = 1;
    g_Spo2_Mean = 95;
    g_Base_Line_Offset = -3;
    form->live().Blu_Analysis_Data();
    EXPECT_EQ(form->live().Label30[0].caption(), "97");
    EXPECT_EQ(form->live().Label30[1].caption(), "91");
    EXPECT_EQ(form->live().Label30[2].caption(), "110");
    EXPECT_EQ(form->live().Label30[3].caption(), "80");
    EXPECT_EQ(form->live().Label30[7].caption(), "2024/05/01");
    EXPECT_EQ(form->live().Label30[8].caption(), "10:00:07");
    // In this base line mode the standard line is the mean plus the offset: 95 - 3 = 92.
    EXPECT_EQ(g_Std_Line_Spo2, 92);
    // SetUp does not reset the offset, so it is put back here to keep it out of later tests.
    g_Base_Line_Offset = 0;
}

TEST_F(LiveGraph, BorgMarksOfTheChestAndTheLegs) {
    fill(30);
    form->live().Blu_Make_Graph();
    // SetUp does not touch the rating boxes, so all 75 of each kind are emptied here.
    for (int i = 0; i <= 74; ++i) {
        form->testData().Text10[i].setText(QString());
        form->testData().Text14[i].setText(QString());
    }
    form->live().Blu_Borg_Show1();
    EXPECT_TRUE(filled(*form->graph().VSDraw1, ShapeKind::Ellipse, kChestFill).empty());
    EXPECT_TRUE(form->testData().Text10[0].text().isEmpty());

    for (int i = 0; i <= 74; ++i) {
        form->testData().Text10[i].setEnabled(true);
    }
    form->testData().Text10[26].setText("5");
    form->testData().Text14[26].setText("5");
    form->testData().Text14[27].setText("3");
    form->live().Blu_Borg_Show1();
    const std::vector<Shape> chest = filled(*form->graph().VSDraw1, ShapeKind::Ellipse, kChestFill);
    ASSERT_EQ(chest.size(), 1u);
    // The mark is 8 wide around position 300, the start of minute 5, and its top lies at 300,
    // half-way down the graph.
    EXPECT_EQ(chest[0].x1, 296);
    EXPECT_EQ(chest[0].y1, 300);
    EXPECT_EQ(chest[0].x2, 304);
    EXPECT_EQ(chest[0].y2, 330);
    // Empty boxes of the drawn minutes get a white mark at 0 and stay unrated.
    EXPECT_FALSE(filled(*form->graph().VSDraw1, ShapeKind::Ellipse, 0xFFFFFF).empty());
    EXPECT_EQ(form->testData().Text10[0].text(), "");
    EXPECT_EQ(form->testData().Text10[52].text(), "");
    EXPECT_EQ(form->testData().Text10[4].text(), "");
    EXPECT_EQ(g_Plot_Borg_Chest[300], 5);
    // Position 360 starts the next minute, whose box now reads 0.
    EXPECT_EQ(g_Plot_Borg_Chest[359], 5);
    EXPECT_EQ(g_Plot_Borg_Chest[360], 0);
    EXPECT_EQ(g_Borg_Chest_Drawn, 1);

    // Called after the chest marks because the width of a leg mark depends on the chest rating at
    // that position. Both are 5 at the first mark, which narrows it to 0.6 of 8, or 4.8; the
    // second differs and keeps the full 8.
    form->live().Blu_Borg_Show2();
    const std::vector<Shape> legs = filled(*form->graph().VSDraw1, ShapeKind::Ellipse, kLegFill);
    ASSERT_EQ(legs.size(), 2u);
    // Equal to the chest value: narrower, inside the chest mark.
    EXPECT_NEAR(legs[0].x2 - legs[0].x1, 4.8, 1e-9);
    EXPECT_NEAR(legs[1].x2 - legs[1].x1, 8, 1e-9);
    EXPECT_TRUE(form->graph().SSPanel13->visible());

    g_Borg_Legs_Mode = 1;
    form->live().Blu_Borg_Show2();
    EXPECT_FALSE(form->graph().SSPanel13->visible());
    EXPECT_FALSE(form->graph().SSPanel14->visible());
    // Still two leg marks, not four: the second call must not pile further ones onto the graph.
    EXPECT_EQ(filled(*form->graph().VSDraw1, ShapeKind::Ellipse, kLegFill).size(), 2u);
}

// Records fed through the live sample step as the receive handler feeds them: the redraw runs
// from the fourth sample on and leaves the graph, the overlays, the time axis and the header
// labels as a walk test shows them.
TEST_F(LiveGraph, LiveSampleStepRedrawsTheWalk) {
    // The sample clock is set to the virtual time first, so that the elapsed time counted for the
    // first record is one second and not the distance to some earlier reading.
    live::programSampleClock().reset(platform::clock().secondsOfDay());
    g_Rx_Time = "10:00:00";
    g_Link_Active.fill(0);
    g_Link_Active[1] = 1;
    g_Rx_Link_No = 0;
    g_Spo2_100_Count = 0;
    g_Rx_Watchdog = 0;
    // Advances one sample interval, then runs the timer before the sample step, so that each
    // record yields one sample. Values are padded to three digits, so 96 is sent as "SpO2=096".
    const auto receive = [&](int spo2) {
        clock->advance(1000);
        g_Rx_Record =
            QStringLiteral("LINK#001\n\nSpO2=%1 HR=080  \n\n").arg(spo2, 3, 10, QLatin1Char('0'));
        form->live().System_Timer();
        form->live().Blu_Data_Show();
    };
    for (int i = 0; i < 30; ++i) {
        receive(96);
    }
    g_Walk_Stop_Disabled = 0;
    // Thirty samples fill the indexes 0 to 29, so the rest begins at 30, the index of the next
    // one. The five records that follow take its bar to 34.
    form->live().Blu_Break_Haba_Set();
    for (int i = 0; i < 5; ++i) {
        receive(94);
    }
    ASSERT_EQ(g_Live_Sample_No, 35);
    EXPECT_EQ(g_Rest_Marker_Start[1], 30);
    EXPECT_EQ(g_Sample_Spo2_Marked[30], 355);
    // The open rest's bar grows to the newest sample; the phase lines close the drawing.
    const std::vector<Shape> bars = filled(*form->graph().VSDraw1, ShapeKind::Rectangle, kRestBar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].x1, 30);
    EXPECT_EQ(bars[0].x2, 34);
    const auto& list = form->graph().VSDraw1->displayList();
    ASSERT_GE(list.size(), 2u);
    EXPECT_TRUE(verticalAt(list[list.size() - 2], 180));
    EXPECT_TRUE(verticalAt(list.back(), 540));
    EXPECT_EQ(shapes(*form->graph().VSDraw1, ShapeKind::Line, kSpo2Trace).size(), 34u);
    EXPECT_EQ(form->graph().Label3[8].caption(), "12:00 秒");
    EXPECT_EQ(form->live().Label30[0].caption(), "96");
    EXPECT_EQ(form->live().Label30[1].caption(), "94");
    EXPECT_EQ(form->live().Label30[5].caption(), "2024/05/01");
    EXPECT_EQ(form->live().Label30[8].caption(), g_Sample_Time[34]);
    EXPECT_TRUE(form->graph().VSDraw2->enabled());
}

// The graphs as a step draws them onto the traces kept from the step before: at each count the
// display lists are those of the whole step redrawn on empty graphs, and the screen shows the
// whole picture; in a walk test, after a change of the SpO2 scale, in a continuous measurement
// whose graph widens with every sample, and in the walk-start wait, whose window moves on.
TEST_F(LiveGraph, StepByStepGraphsAreTheWholeRedrawAtEveryCount) {
    // The records fed run up to the last entry of counts, so the counts must ascend. Records are
    // numbered from 1, and a scaleChangeAt of 0 therefore never applies.
    struct Case {
        const char* what;
        int runMode;
        std::vector<int> counts;
        int scaleChangeAt;
    };
    const std::vector<Case> cases = {
        {"walk test", 3, {30, 31, 120, 250}, 0},
        {"SpO2 scale changed", 3, {101, 102, 160}, 100},
        {"continuous measurement", 2, {30, 90, 200}, 0},
        {"walk-start wait", 1, {170, 185, 200}, 0},
    };
    const std::vector<platform::VSDraw*> graphs = {form->graph().VSDraw1, form->graph().VSDraw2,
                                                   form->graph().VSDraw3};
    for (platform::VSDraw* graph : graphs) {
        graph->resize(360, 150);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case, since gtest runs it once per test. It restores the globals
        // and the scale caption that an earlier case changed, and it must come before the run mode
        // is set, because it sets that to 3.
        SetUp();
        g_Run_Mode = c.runMode;
        live::programSampleClock().reset(platform::clock().secondsOfDay());
        g_Link_Active.fill(0);
        g_Link_Active[1] = 1;
        g_Rx_Link_No = 0;
        g_Spo2_100_Count = 0;
        g_Rx_Watchdog = 0;
        g_Show_Spo2_Lower_Line = 1;
        g_Continuous_Samples = 3600;
        const int last = c.counts.back();
        for (int n = 1; n <= last; ++n) {
            if (n == c.scaleChangeAt) {
                // The top of the scale drops by two points, so a value of 90 lies 8 points down
                // instead of 10. Traces kept from earlier steps no longer fit and have to be
                // redrawn.
                form->graph().Label2->setCaption("98");
            }
            clock->advance(1000);
            // Every 37th record lacks an SpO2; the others run through 84 to 98, on both sides of
            // the lower line of 90. Pulse rates run from 60 to 159, some of them above the top of
            // their scale.
            const int spo2 = n % 37 == 0 ? 255 : 84 + (n * 7) % 15;
            g_Rx_Record = QStringLiteral("LINK#001\n\nSpO2=%1 HR=%2  \n\n")
                              .arg(spo2, 3, 10, QLatin1Char('0'))
                              .arg(60 + (n * 11) % 100, 3, 10, QLatin1Char('0'));
            form->live().System_Timer();
            form->live().Blu_Data_Show();
            // The screen is repainted after every step, as the event loop does.
            for (platform::VSDraw* graph : graphs) {
                // The image is dropped; what counts is that the widget paints itself, so that the
                // next step draws onto a screen already up to date.
                graph->grab();
            }
            if (std::find(c.counts.begin(), c.counts.end(), n) == c.counts.end()) {
                continue;
            }
            SCOPED_TRACE(n);
            std::vector<std::vector<Shape>> stepped;
            for (platform::VSDraw* graph : graphs) {
                stepped.push_back(graph->displayList());
                // The screen is cropped to the drawing area and brought to RGB32 before the
                // comparison, because QImage also counts a difference in size or format as
                // unequal.
                EXPECT_EQ(graph->grab()
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32)
                              .copy(graph->drawingArea()),
                          graph->picture());
            }
            // Copied before the redraw below, which fills the global array again.
            const store::PlotArray<int> plotted = g_Plot_Spo2;
            // The same step once more on empty graphs.
            for (platform::VSDraw* graph : graphs) {
                graph->clear();
            }
            // The sample step draws while the number is still the newest index and raises it
            // afterwards. The redraw follows the same order: one back for the traces, then forward
            // again for the rests, ratings and phase lines.
            g_Live_Sample_No -= 1;
            form->live().Blu_Break_Show();
            form->live().Blu_Make_Graph();
            g_Live_Sample_No += 1;
            form->live().Blu_Break_Show();
            // Ratings and phase lines belong to run modes 1 and 3. Drawing them for the continuous
            // measurement would add shapes the step itself did not draw.
            if (g_Run_Mode == 1 || g_Run_Mode == 3) {
                form->live().Blu_Borg_Show1();
                form->live().Blu_Borg_Show2();
                form->live().Range_Rest();
            }
            for (std::size_t k = 0; k < graphs.size(); ++k) {
                EXPECT_EQ(stepped[k], graphs[k]->displayList()) << "graph " << k + 1;
            }
            EXPECT_EQ(plotted, g_Plot_Spo2);
        }
        // Two empty display lists would also be equal, so this makes sure that a real trace was
        // compared.
        EXPECT_GT(shapes(*form->graph().VSDraw1, ShapeKind::Line, kSpo2Trace).size(), 20u);
    }
}

}  // namespace
