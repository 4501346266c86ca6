/*
 * Checks how Module1::Walk_Window_Make cuts the window of a walk test out of a longer recording
 * and what it leaves in the globals, labels, Borg boxes and graphs. windowMakeForm sets the
 * protocol and the shared state, windowMakeRecording loads the samples, and the tests then set the
 * walk start and call the function directly or press the graph page's button. The form is set up
 * first in each test, because the globals outlive a test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GraphPagePress.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/LiveGlobals.h"
#include "common/Module1_Palette.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr std::uint32_t kWindowMakeGrey = 8421504;

// A recording loaded as the test loader does it: samples 0 to count from 10:00:00, SpO2 97 and
// pulse 70, with the low SpO2 and high pulse the test sets; drawn once whole, so that plot
// position i holds sample i.
void windowMakeRecording(int count, int interval, const std::vector<std::array<int, 3>>& marks) {
    // Builds count + 1 records, as the last index is itself a sample. The marks are written
    // without a range check, so their indexes must not exceed count.
    std::vector<store::Sample_Record> records;
    for (int i = 0; i <= count; ++i) {
        store::Sample_Record r;
        r.Spo2 = 97;
        r.Pulse = 70;
        // 36000 s is 10:00:00, the start time the form helper also sets.
        r.Time = platform::dora::Num2Time(36000 + i * interval);
        r.Last_Index = count;
        records.push_back(r);
    }
    for (const auto& [i, spo2, pulse] : marks) {
        records[i].Spo2 = qint16(spo2);
        records[i].Pulse = qint16(pulse);
    }
    store::SampleFileContent file;
    file.lastIndex = count;
    file.samples = store::SampleRecords(records);
    // A failure here leaves only this helper, before the plot arrays are filled; the calling test
    // would go on with the earlier state.
    ASSERT_TRUE(store::loadSampleSeries(file, 0, false));
    // Sized from the loaded series, so this has to follow the load.
    g_Plot_Sample_No.assign(g_Sample_Spo2.size(), 0);
    g_Plot_Time.assign(g_Sample_Spo2.size(), QString());
    for (int i = 0; i <= count; ++i) {
        g_Plot_Sample_No[i] = i;
        g_Plot_Time[i] = g_Sample_Time[i];
    }
    g_Sample_Interval = interval;
}

// The main window with a 3-6-3 protocol, the chest Borg values shown and the legs not.
Form2& windowMakeForm() {
    Form2& f = testsupport::loadMainWindow();
    g_Pre_Rest_Minutes = "3";
    g_Walk_Minutes = "6";
    g_Post_Rest_Minutes = "3";
    g_Walk_Steps = 6;
    g_Walk_Stop_Mode = 0;
    g_Walk_Stop_Sample = 0;
    // Has to be reset: the walk stop test leaves it at 1.
    g_Orig_Copied = 0;
    g_Window_Pad_Kind = 0;
    g_Walk_Start_Sample = 0;
    g_Window_First = 0;
    g_Window_Abandoned = 0;
    g_Full_Span_View = 0;
    g_Borg_Scale_Max = 0;
    g_Borg_Chest_Display = 100;
    g_Borg_Leg_Display = 0;
    g_Borg_Chest_Drawn = 0;
    g_Graph_Color_04 = "8421631";
    g_Graph_Color_25 = "16744576";
    g_Base_Line_Mode = 0;
    g_Spo2_Base_Line = 90;
    g_Rec_Start_Date = "2015/03/09";
    g_Rec_Start_Time = "10:00:00";
    g_Rec_End_Time = "10:20:00";
    // -1 marks a plot position without a Borg value, as against 0, which is drawn for a minute
    // without a rating.
    std::fill(g_Plot_Borg_Chest.begin(), g_Plot_Borg_Chest.end(), -1);
    std::fill(g_Plot_Borg_Legs.begin(), g_Plot_Borg_Legs.end(), -1);
    // The expected heights of the marks and lines are worked out from these two scales.
    f.graph().VSDraw1->setScaleHeight(600);
    f.graph().VSDraw2->setScaleHeight(1500);
    f.graph().VSDraw1->clear();
    f.graph().VSDraw2->clear();
    for (int i = 0; i <= 74; ++i) {
        f.testData().Text10[i].setText(QString());
        f.testData().Text14[i].setText(QString());
    }
    return f;
}

// Keeps the order of the display list, so an index into the result follows the order of drawing.
std::vector<platform::DrawShape> windowMakeShapes(const platform::VSDraw& graph,
                                                  platform::DrawShape::Kind kind) {
    std::vector<platform::DrawShape> shapes;
    std::ranges::copy_if(graph.displayList(), std::back_inserter(shapes),
                         [kind](const platform::DrawShape& s) { return s.kind == kind; });
    return shapes;
}

}  // namespace

TEST(WalkWindowMake, CutsTheWindowAndMarksItsBorgValues) {
    Form2& f = windowMakeForm();
    // The window will be samples 120 to 840. The marks at 400 and 700 lie inside it; the one at 50
    // has a lower SpO2 and a higher pulse rate than both, so it would show in the extremes if it
    // were counted.
    windowMakeRecording(1200, 1, {{50, 80, 150}, {400, 85, 120}, {700, 91, 40}});
    f.testData().Text10[25].setText("4");
    f.testData().Text14[25].setText("4");
    // Box 40 belongs to no minute of a 3-6-3 test, which uses 0 to 3, 25 to 30 and 50 to 52; it is
    // to be emptied and disabled.
    f.testData().Text10[40].setText("5");
    g_Walk_Start_Time = "10:05:00";

    Module1::Walk_Window_Make();

    // 10:05:00 is 300 s after the start, sample 300 at 1 s. Less 180 rest samples the window
    // starts at 120, and 720 samples on it ends at 840, which is 10:14:00.
    EXPECT_EQ(g_Walk_Start_Sample, 300);
    EXPECT_EQ(g_Window_First, 120);
    EXPECT_EQ(g_Window_Samples, 720);
    EXPECT_EQ(g_Saved_Window_First, 120);
    EXPECT_EQ(g_Range_State, 0);
    EXPECT_EQ(g_Range_Start_Index, 120);
    EXPECT_EQ(g_Range_End_Index, 840);
    EXPECT_EQ(g_Window_End_Time, "10:14:00");
    // The bands count from the window's start, not the recording's: the walk start is 300 - 120 =
    // 180.
    EXPECT_EQ((std::array{g_Band_Rest_Start, g_Band_Walk_Start, g_Band_Walk_End, g_Band_Rest_End}),
              (std::array{0, 180, 540, 720}));
    EXPECT_EQ(g_Window_Pad_Kind, 0);
    EXPECT_TRUE(f.graph().SSCommand7->isEnabled());

    // The window's extremes and times; the sample at 50 lies before the window.
    EXPECT_EQ(f.live().Label30[0].caption(), "97");
    EXPECT_EQ(f.live().Label30[1].caption(), "85");
    EXPECT_EQ(f.live().Label30[2].caption(), "120");
    EXPECT_EQ(f.live().Label30[3].caption(), "40");
    EXPECT_EQ(g_Std_Line_Spo2, 90);
    EXPECT_EQ(f.Label11[4].caption(), "検査日 ： 2015年03月09日");
    EXPECT_EQ(f.Label11[6].caption(), "終了時刻 ： 10時20分00秒");
    // The main window is not in front: its time lines go to the long-recording window.
    EXPECT_EQ(Forms::Form22().dataPage().Label17[6].caption(), "20分00秒");
    EXPECT_EQ(Forms::Form22().dataPage().Label17[23].caption(), "12分00秒");

    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
    EXPECT_TRUE(f.testData().Text10[52].enabled());
    EXPECT_FALSE(f.testData().Text10[40].enabled());
    EXPECT_EQ(f.testData().Text10[40].text(), "");
    // A minute without a rating is marked as 0 but keeps its empty box, out of the Borg results.
    EXPECT_EQ(f.testData().Text10[26].text(), "");
    EXPECT_EQ(f.testData().Text14[26].text(), "");

    // The chest curve holds each slot's value over its minute; the legs are not shown.
    EXPECT_EQ(g_Plot_Borg_Chest[240], 4);
    EXPECT_EQ(g_Plot_Borg_Chest[299], 4);
    EXPECT_EQ(g_Plot_Borg_Chest[300], 0);
    // The last box, 52, begins at 720 and is held up to and including 780.
    EXPECT_EQ(g_Plot_Borg_Chest[780], 0);
    EXPECT_EQ(g_Plot_Borg_Chest[781], -1);
    EXPECT_EQ(g_Borg_Chest_Drawn, 1);
    // The leg box 25 holds a 4 as well; it stays off the curve because the legs are not displayed.
    EXPECT_EQ(g_Plot_Borg_Legs[240], -1);
    EXPECT_EQ(f.Label17[109].caption(), "---");
    EXPECT_EQ(f.Label17[128].caption(), "---");

    const std::vector<platform::DrawShape> marks =
        windowMakeShapes(*f.graph().VSDraw1, platform::DrawShape::Kind::Ellipse);
    // One mark for each box in use: 4 + 6 + 3. Box 25 is thus marks[4], centred on 240, with its
    // upper edge at 600 - 600 × 4 / 10 = 360.
    ASSERT_EQ(marks.size(), 13u);
    // Slot 25, value 4 of 10 on a graph 600 high, half-width 720 / 180.
    EXPECT_DOUBLE_EQ(marks[4].x1, 236);
    EXPECT_DOUBLE_EQ(marks[4].x2, 244);
    EXPECT_DOUBLE_EQ(marks[4].y1, 360);
    EXPECT_DOUBLE_EQ(marks[4].y2, 390);
    EXPECT_EQ(marks[4].brushColor, 8421631u);
    // Box 26 has no rating, and its mark is white instead of the chest colour.
    EXPECT_EQ(marks[5].brushColor, 0xFFFFFFu);
    std::vector<double> greyLines;
    for (const platform::DrawShape& s :
         windowMakeShapes(*f.graph().VSDraw2, platform::DrawShape::Kind::Line)) {
        // Other lines may be drawn on this graph; the grey ones are the walk start and walk end,
        // over its full height.
        if (s.penColor == kWindowMakeGrey) {
            greyLines.push_back(s.x1);
            EXPECT_EQ(s.y2, 1500);
        }
    }
    EXPECT_EQ(greyLines, (std::vector<double>{180, 540}));
}

TEST(WalkWindowMake, ARecordingShorterThanTheRestIsRefusedUnchanged) {
    windowMakeForm();
    // 60 samples at 2 s make 120 s, while the rest before the walk needs 180 s, or 90 samples.
    windowMakeRecording(60, 2, {});
    // Copies taken before the call, to show that a refusal leaves the series as it was.
    const std::vector<int> spo2 = g_Sample_Spo2.asVector();
    const std::vector<QString> times = g_Sample_Time.asVector();
    g_Walk_Start_Time = "10:01:40";
    // Has to exist before the call, since the notice appears while the call is running.
    testsupport::NoticeAnswerer answerer;

    Module1::Walk_Window_Make();

    EXPECT_EQ(answerer.captions, QStringList{" 警告"});
    EXPECT_EQ(answerer.lines,
              QStringList{
                  "歩行前安静時間幅より データ測定時間幅 が小さいため、グラフ作成ができません。"});
    EXPECT_EQ(g_Window_Abandoned, 1);
    EXPECT_EQ(g_Sample_Spo2.asVector(), spo2);
    EXPECT_EQ(g_Sample_Time.asVector(), times);
    EXPECT_EQ(g_Window_Samples, 60);
    EXPECT_FALSE(Forms::Form2().graph().SSCommand7->isEnabled());
}

TEST(WalkWindowMake, LeavingTheWalkStopMarkingCutsTheFilledWindowOnceOnly) {
    Form2& f = windowMakeForm();
    windowMakeRecording(1200, 1, {});
    for (int i = 0; i <= 1200; ++i) {
        // Neighbouring samples differ and the pattern repeats only after 19, so samples moved by
        // the wrong distance would show.
        g_Sample_Spo2[i] = 80 + i % 19;
    }
    const std::vector<int> spo2 = g_Sample_Spo2.asVector();
    g_Walk_Stop_Mode = 1;
    g_Walk_Stop_Sample = 540;
    g_Window_Samples = 1200;
    // The expected start and stop times are the ones in these captions: 10:05:00 is sample 300,
    // and 4 minutes later is the stop sample 540.
    f.Label50[45].setCaption("歩行開始時刻 ：10時05分00秒");
    f.Label42[1].setCaption("歩行中止 ： 04分00秒");
    f.graph().SSCommand7->setCaption("作 成");
    ASSERT_TRUE(testsupport::showGraphPage(f));

    // The second round repeats the same presses and must find the same state; another fill would
    // move the tail again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand7));
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand7));
        EXPECT_EQ(g_Walk_Start_Time, "10:05:00");
        EXPECT_EQ(g_Walk_Stop_Time, "00:04:00");
        EXPECT_EQ(g_Orig_Copied, 1);
        // The planned walk end is 300 + 360 = 660, so samples 540 to 660, both included, are
        // filled with 254: 121 of them.
        EXPECT_EQ(g_Stop_Fill_Count, 121);
        EXPECT_EQ(g_Sample_Spo2[540], 254);
        EXPECT_EQ(g_Sample_Spo2[660], 254);
        // The tail is the original series moved by 122: 661 - 539 here and 1320 - 1198 at the end.
        // The expected value is 80 + 539 % 19 = 87, where the next original sample would give 88.
        EXPECT_EQ(g_Sample_Spo2[661], spo2[539]);
        EXPECT_EQ(g_Sample_Spo2[1320], spo2[1198]);
        EXPECT_EQ(g_Range_End_Index, 720);
        EXPECT_EQ(f.Label42[1].caption(), "歩行中止 ： 04分00秒");
        EXPECT_TRUE(f.Label42[1].visible());
    }
}
