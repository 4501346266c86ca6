/*
 * Drives the rest range editor and the walk stop marker of the graph page by pressing its buttons
 * and handing it graph points, then checks globals, captions, colours and marked samples. The
 * fixture fills the global recording and window state, draws the graph once, and leaves both modes
 * idle. A rest range needs two calls of point() after SSCommand4 has started the editing: the
 * first opens the range, the second closes it and writes the marks. The marks live in
 * g_Sample_Spo2_Marked, while g_Sample_Spo2 keeps the measured values they are restored from.
 * SSCommand7 starts and ends the walk stop mode, which locks out the rest editor while it is on.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <vector>

#include "GraphPageShown.h"
#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "analysis/AnalysisGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/RestRangeGlobals.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace {

// The editor's colours as the tests compare them: kEditRed is the caption colour of the button
// whose mode is on, kEditTint the background of both drawings meanwhile, and kEditWhite their
// background once the mode is left.
constexpr std::uint32_t kEditRed = 255;
constexpr std::uint32_t kEditTint = 0xC0E0FF;
constexpr std::uint32_t kEditWhite = 0xFFFFFF;
constexpr int kEditSamples = 500;

// A recording of 500 samples at 2 s from 10:00:00 (sample i at 10:00:00 + 2i s) shown as the
// 3-6-3 walk-test window from sample 20: the walk starts at sample 110, plot position 90, and
// plot position p stands for sample 20 + p.
class RestEditor : public ::testing::Test {
protected:
    // The editor works on globals, so they are put into a known state before each test. The form
    // is only referenced here and not owned by the fixture, which is why captions and enabled
    // states are set explicitly as well.
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        g_Sample_Interval = 2;
        g_Sample_Count = kEditSamples;
        // The series have one element more than there are samples, so indexes 0 to 500 exist. The
        // loop below fills the times 0 to 499 and leaves the last one empty.
        g_Sample_Spo2.assign(kEditSamples + 1, 96);
        g_Sample_Pulse.assign(kEditSamples + 1, 80);
        g_Sample_Spo2_Marked.assign(kEditSamples + 1, 96);
        g_Sample_Time.assign(kEditSamples + 1, QString());
        for (int i = 0; i < kEditSamples; ++i) {
            g_Sample_Time[std::size_t(i)] = platform::dora::Num2Time(36000 + 2 * i);
        }
        g_Rec_Start_Date = g_Rec_End_Date = "2026/12/17";
        g_Rec_Start_Time = "10:00:00";
        g_Rec_End_Time = platform::dora::Num2Time(36000 + 2 * kEditSamples);
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Pre_Rest_Steps = 3;
        g_Walk_Steps = 6;
        g_Post_Rest_Steps = 3;
        // Three minutes at 2 s are 90 samples. With the six walk minutes (180 samples) and another
        // 90 of rest the window has 360 samples, here 20 to 379.
        g_Pre_Rest_Samples = 90;
        g_Post_Rest_Samples = 90;
        g_Pre_Rest_Shortfall = 0;
        g_Pre_Rest_Shortfall_Keep = 0;
        g_Tail_Shortfall = 0;
        g_Window_First = 20;
        g_Window_Samples = 360;
        g_Full_Span_View = 0;
        g_Orig_Copied = 0;
        g_Walk_Stop_Sample = 0;
        g_Walk_Stop_Mode = 0;
        g_Rest_Marker_Count = 0;
        g_Rest_Marker_Pos = 0;
        // Ranges are counted from 1, so element 0 of the start and end arrays holds no range.
        g_Rest_Marker_Start.fill(0);
        g_Rest_Marker_End.fill(0);
        g_Range_State = 0;
        g_Data_File_Invalid = 0;
        g_Comment_Time.fill(0);
        g_Std_Scale_Spo2_High = 100;
        g_Std_Scale_Spo2_Low = 80;
        g_Std_Scale_Pulse_High = 150;
        g_Std_Scale_Pulse_Low = 50;
        g_Auto_Scale = 0;
        g_Test_File.clear();
        form->graph().SSCommand11->setCaption("作 成");
        for (platform::SSCommand* button : {form->graph().SSCommand4, form->graph().SSCommand7}) {
            button->setEnabled(true);
            button->setCaption("作 成");
            button->setForeColor(platform::syscolor::kButtonText);
        }
        // The table has two labels for each of the first five ranges: range n has its start text
        // in label 2(n - 1) and its length text in the label after it.
        for (int i = 0; i <= 9; ++i) {
            form->testData().Label38[i].setCaption(QString());
        }
        // Drawing comes last because it has to find the recording, window and scale globals
        // already filled.
        Module1::Trend_Graph_Draw();
    }
    // The click is delivered before the call returns, so a test can check the result on its next
    // line.
    void press(platform::SSCommand& button) { QTest::mouseClick(&button, Qt::LeftButton); }
    // A point as the graph click hands it over, with the phase read-out under the pointer.
    void point(int pos, const QString& readout) {
        // The read-out has to be in place before Break_Haba_Set runs, because the table texts are
        // made from it and not from the position. A test must therefore pass a read-out that fits
        // its point.
        form->graph().Label19[1].setCaption(readout);
        g_Marker_Click = 1;
        g_Marker_Click_Pos = pos;
        form->graph().Break_Haba_Set();
    }
    // Collects the marked samples of the whole series, not just of the window, so a mark set or
    // lost outside the window shows up too. The value 355 stands in the SpO2 series in place of
    // the measurement.
    static std::vector<int> marked() {
        std::vector<int> found;
        for (std::size_t i = 0; i < g_Sample_Spo2_Marked.size(); ++i) {
            if (g_Sample_Spo2_Marked[i] == 355) {
                found.push_back(int(i));
            }
        }
        return found;
    }
    // Both ends are included, as they are in a marked range.
    static std::vector<int> span(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) {
            out.push_back(i);
        }
        return out;
    }
    // The captions of all ten table labels in order, for comparing the table in one step.
    std::vector<QString> table() const {
        std::vector<QString> texts;
        for (int i = 0; i <= 9; ++i) {
            texts.push_back(form->testData().Label38[i].caption());
        }
        return texts;
    }
    Form2* form = nullptr;
};

}  // namespace

TEST_F(RestEditor, TwoPointsMakeARangeAndTheStepsTakeItBack) {
    press(*form->graph().SSCommand4);
    EXPECT_EQ(form->graph().SSCommand4->caption(), "設 定");
    EXPECT_EQ(form->graph().SSCommand4->foreColor(), kEditRed);
    EXPECT_EQ(form->graph().VSDraw1->backColor(), kEditTint);
    EXPECT_EQ(form->graph().VSDraw2->backColor(), kEditTint);
    EXPECT_TRUE(form->graph().SSCommand9->visible());
    EXPECT_FALSE(form->graph().Command6->enabled());
    // The walk stop button is locked while rest ranges are edited, and the step buttons stay
    // disabled because there is no range yet to take back or bring back.
    EXPECT_FALSE(form->graph().SSCommand7->enabled());
    EXPECT_FALSE(form->graph().SSCommand5[0].enabled());
    EXPECT_FALSE(form->graph().SSCommand5[1].enabled());

    // Sample 140 (10:04:40) is one minute into the walk; sample 170 one minute later.
    point(120, "   歩行中 _ 01：00");
    // State 1 means that the first point is set and the second is awaited. The button then offers
    // to cancel, and the reset is locked until the range is closed.
    EXPECT_EQ(g_Range_State, 1);
    EXPECT_EQ(form->graph().SSCommand4->caption(), "中 止");
    EXPECT_FALSE(form->graph().SSCommand9->enabled());
    EXPECT_EQ(form->testData().Label38[0].caption(), "( 01:00 )");
    point(150, "休憩範囲 _ 01：00");
    EXPECT_EQ(g_Rest_Marker_Count, 1);
    EXPECT_EQ(g_Rest_Marker_Pos, 1);
    EXPECT_EQ(g_Rest_Marker_Start[1], 140);
    EXPECT_EQ(g_Rest_Marker_End[1], 170);
    // Both end samples are marked, so 31 samples carry the mark although the length is 30
    // intervals of 2 s, which makes the 60 s in the table.
    EXPECT_EQ(marked(), span(140, 170));
    EXPECT_EQ(form->testData().Label38[1].caption(), "01分00秒");
    EXPECT_EQ(form->graph().SSCommand4->caption(), "設 定");
    EXPECT_EQ(g_Range_State, 0);
    EXPECT_TRUE(form->graph().SSCommand9->enabled());
    EXPECT_TRUE(form->graph().SSCommand5[0].enabled());
    // Stepping forward stays disabled because the newest range is already shown.
    EXPECT_FALSE(form->graph().SSCommand5[1].enabled());
    EXPECT_EQ(form->graph().VSDraw1->backColor(), kEditTint);

    // The second range right behind the first, its points given right to left: samples 171 to
    // 191, 40 s.
    point(171, "   歩行中 _ 02：42");
    point(151, "休憩範囲 _ 00：40");
    EXPECT_EQ(g_Rest_Marker_Start[2], 171);
    EXPECT_EQ(g_Rest_Marker_End[2], 191);
    EXPECT_EQ(g_Range_Start_Sample, 171);
    EXPECT_EQ(g_Range_End_Sample, 191);
    EXPECT_EQ(form->testData().Label38[2].caption(), "( 02:42 )");
    EXPECT_EQ(form->testData().Label38[3].caption(), "00分40秒");
    EXPECT_EQ(marked(), span(140, 191));

    // "－" takes back the second range alone; the first keeps its last sample.
    press(form->graph().SSCommand5[0]);
    EXPECT_EQ(g_Rest_Marker_Count, 1);
    // Sample 170 is the edge to watch: the ranges touch at 170 and 171, and clearing one sample
    // too many would shorten the first range.
    EXPECT_EQ(marked(), span(140, 170));
    EXPECT_EQ(form->testData().Label38[2].caption(), "");
    EXPECT_EQ(form->testData().Label38[3].caption(), "");
    EXPECT_EQ(form->testData().Label38[1].caption(), "01分00秒");
    EXPECT_TRUE(form->graph().SSCommand5[1].enabled());
    press(form->graph().SSCommand5[1]);
    EXPECT_EQ(g_Rest_Marker_Count, 2);
    EXPECT_EQ(marked(), span(140, 191));
    // Stepping forward brings back the count and the marks but not the table texts, which were
    // cleared by the step back.
    EXPECT_EQ(form->testData().Label38[2].caption(), "");
    EXPECT_FALSE(form->graph().SSCommand5[1].enabled());

    press(*form->graph().SSCommand4);
    EXPECT_EQ(form->graph().SSCommand4->caption(), "作 成");
    EXPECT_EQ(form->graph().SSCommand4->foreColor(), platform::syscolor::kButtonText);
    EXPECT_EQ(form->graph().VSDraw1->backColor(), kEditWhite);
    EXPECT_FALSE(form->graph().SSCommand9->visible());
    EXPECT_FALSE(form->graph().SSCommand5[0].visible());
    EXPECT_TRUE(form->graph().Command6->enabled());
    EXPECT_TRUE(form->graph().SSCommand7->enabled());
    EXPECT_EQ(g_Rest_Marker_Count, 2);
}

TEST_F(RestEditor, RefusedPoints) {
    platform::BeepRecorder beeps;
    press(*form->graph().SSCommand4);
    // Ten ranges are the limit, so the next point has to be refused. The reset button is disabled
    // by hand first, so that finding it enabled afterwards shows that the refusal itself switched
    // it on.
    g_Rest_Marker_Count = 10;
    form->graph().SSCommand9->setEnabled(false);
    point(120, "   歩行中 _ 01：00");
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(form->graph().SSCommand9->enabled());
    EXPECT_EQ(g_Range_State, 0);
    EXPECT_EQ(form->testData().Label38[0].caption(), "");

    // Both points on one sample: no length, nothing added until "中 止".
    g_Rest_Marker_Count = 0;
    point(120, "   歩行中 _ 01：00");
    point(120, "休憩範囲 _ 00：00");
    // State 2 means that both points are set but no range came of them. The editor stays there,
    // and the button keeps offering to cancel.
    EXPECT_EQ(g_Range_State, 2);
    EXPECT_EQ(g_Rest_Marker_Count, 0);
    EXPECT_EQ(form->graph().SSCommand4->caption(), "中 止");
    EXPECT_TRUE(marked().empty());
    // Cancelling drops only the open range: the caption colour is still red, so editing goes on.
    // The start text of the dropped range remains in its label.
    press(*form->graph().SSCommand4);
    EXPECT_EQ(form->graph().SSCommand4->caption(), "設 定");
    EXPECT_EQ(g_Range_State, 0);
    EXPECT_EQ(form->graph().SSCommand4->foreColor(), kEditRed);
    EXPECT_EQ(form->testData().Label38[0].caption(), "( 01:00 )");

    // Whole-span view: the editor only beeps.
    press(*form->graph().SSCommand4);
    g_Full_Span_View = 1;
    beeps.clear();
    press(*form->graph().SSCommand4);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form->graph().SSCommand4->caption(), "作 成");
}

TEST_F(RestEditor, ResetDropsEveryRangeOfTheWindow) {
    press(*form->graph().SSCommand4);
    point(120, "   歩行中 _ 01：00");
    point(150, "休憩範囲 _ 01：00");
    // A value other than the usual 96 shows that the reset copies each sample back from
    // g_Sample_Spo2 instead of writing a constant.
    g_Sample_Spo2[150] = 91;
    // A mark outside the window stays.
    g_Sample_Spo2_Marked[400] = 355;

    press(*form->graph().SSCommand9);
    EXPECT_EQ(marked(), std::vector<int>{400});
    EXPECT_EQ(g_Sample_Spo2_Marked[150], 91);
    EXPECT_EQ(g_Rest_Marker_Count, 0);
    EXPECT_EQ(g_Rest_Marker_Pos, 0);
    EXPECT_EQ(g_Rest_Marker_Start[1], 0);
    EXPECT_EQ(g_Rest_Marker_End[1], 0);
    EXPECT_EQ(table(), std::vector<QString>(10));
    EXPECT_FALSE(form->graph().SSCommand9->visible());
    // After a reset the caption still reads as in editing, and only the colours show that the mode
    // is off. The caption alone therefore doesn't tell which state the editor is in.
    EXPECT_EQ(form->graph().SSCommand4->caption(), "設 定");
    EXPECT_EQ(form->graph().SSCommand4->foreColor(), platform::syscolor::kButtonText);
    EXPECT_EQ(form->graph().VSDraw1->backColor(), kEditWhite);

    // The next press starts editing as from idle.
    press(*form->graph().SSCommand4);
    EXPECT_EQ(form->graph().SSCommand4->foreColor(), kEditRed);
    EXPECT_TRUE(form->graph().SSCommand9->visible());
}

// A rebuilt window takes the ranges, the walk stop and the Borg values of the test as it was
// opened, not what its file holds since (another window may have written it).
TEST_F(RestEditor, RangesComeBackFromTheShownTest) {
    g_Data_Folder = QDir::currentPath() + "/data/";
    QDir().mkpath(g_Data_Folder);
    // The file gets an empty record while Test_Record below gets the ranges. Values read from the
    // file would be zero, so each value found later must come from Test_Record.
    ASSERT_TRUE(store::writeTestRecordFile(store::recordFilePath(g_Data_Folder, "rest-test"),
                                           store::Test_Record{}));
    store::Test_Record stored;
    stored.Rest_Marker_Count = 3;
    // Range 2 is empty on purpose, between two filled ones. The count and the start of range 3 are
    // still taken over, but its samples 300 to 310 stay unmarked.
    stored.Rest_Marker_Start = {0, 140, 0, 300};
    stored.Rest_Marker_End = {0, 150, 0, 310};
    stored.Walk_Stop_Sample = 250;
    stored.Break_1_Time = "( 01:00 )";
    stored.Break_1_Length = "00分20秒";
    stored.Break_5_Length = "01分00秒";
    stored.Borg_Chest[26] = 0.5;
    stored.Borg_Legs[74] = 3;
    Test_Record = stored;
    g_Test_File = " rest-test ";
    form->Label23[5].setCaption("〔 テスト・データ File 〕");

    form->graph().Break_Data_Get();
    EXPECT_EQ(g_Rest_Marker_Count, 3);
    EXPECT_EQ(g_Rest_Marker_Start[3], 300);
    EXPECT_EQ(g_Walk_Stop_Sample, 250);
    // Marking stops at the empty second range.
    EXPECT_EQ(marked(), span(140, 150));
    EXPECT_EQ(form->testData().Label38[0].caption().trimmed(), "( 01:00 )");
    EXPECT_EQ(form->testData().Label38[1].caption().trimmed(), "00分20秒");
    // The length of the fifth range belongs in the last label: 2 * (5 - 1) + 1 = 9.
    EXPECT_EQ(form->testData().Label38[9].caption().trimmed(), "01分00秒");
    EXPECT_EQ(form->testData().Text10[26].text(), "0.5");
    EXPECT_EQ(form->testData().Text10[25].text(), "0");
    EXPECT_EQ(form->testData().Text14[74].text(), "3");

    // A recording straight from the download has no record yet.
    g_Rest_Marker_Count = 0;
    // The caption of this label decides whether there is a record to load. Test_Record still holds
    // three ranges, so a count of 0 shows that it wasn't used.
    form->Label23[5].setCaption("〔 ダウンロード ・ データ File 〕");
    form->graph().Break_Data_Get();
    EXPECT_EQ(g_Rest_Marker_Count, 0);
}

TEST_F(RestEditor, WalkStopMarkerSetKeptAndReset) {
    press(*form->graph().SSCommand7);
    EXPECT_EQ(form->graph().SSCommand7->caption(), "設 定");
    EXPECT_EQ(form->graph().SSCommand7->foreColor(), kEditRed);
    EXPECT_EQ(form->graph().VSDraw2->backColor(), kEditTint);
    EXPECT_TRUE(form->graph().SSCommand5[2].visible());
    EXPECT_FALSE(form->graph().Command6->enabled());
    // The creation button and the rest editor are locked while the stop is being set, so only one
    // mode can be on at a time.
    EXPECT_FALSE(form->graph().SSCommand11->enabled());
    EXPECT_FALSE(form->graph().SSCommand4->enabled());

    // The click placed a stop; leaving the mode keeps it without cutting again.
    g_Walk_Stop_Sample = 245;
    press(*form->graph().SSCommand7);
    EXPECT_EQ(form->graph().SSCommand7->caption(), "作 成");
    EXPECT_EQ(form->graph().SSCommand7->foreColor(), platform::syscolor::kButtonText);
    EXPECT_EQ(form->graph().VSDraw1->backColor(), kEditWhite);
    EXPECT_FALSE(form->graph().SSCommand5[2].visible());
    EXPECT_TRUE(form->graph().Command6->enabled());
    EXPECT_EQ(g_Walk_Stop_Sample, 245);
    EXPECT_EQ(g_Window_First, 20);

    press(*form->graph().SSCommand7);
    form->Label42[1].setVisible(true);
    // The reset removes the stop and its label and also ends the mode, without a second press of
    // SSCommand7.
    press(form->graph().SSCommand5[2]);
    EXPECT_EQ(g_Walk_Stop_Sample, 0);
    EXPECT_FALSE(form->Label42[1].visible());
    EXPECT_EQ(form->graph().SSCommand7->caption(), "作 成");
    EXPECT_FALSE(form->graph().SSCommand5[2].visible());
    EXPECT_TRUE(form->graph().SSCommand4->enabled());
}

TEST_F(RestEditor, LeavingTheWalkStopCutsAgainAroundTheStop) {
    g_Walk_Stop_Mode = 1;
    // A window start of 0 differs from the expected 20, so the check at the end can only pass if
    // the window was cut again.
    g_Window_First = 0;
    press(*form->graph().SSCommand7);
    g_Walk_Stop_Sample = 245;
    // Both captions carry their times as text, which the press turns into clock form. They fit
    // sample 245: it lies 135 samples after the walk start at 110, and 135 * 2 s are 4 min 30 s.
    form->Label42[1].setCaption("歩行中止タイム ： 04分30秒");
    form->Label50[45].setCaption("歩行開始時刻 ：10時03分40秒");
    press(*form->graph().SSCommand7);
    EXPECT_EQ(g_Walk_Stop_Time, "00:04:30");
    EXPECT_EQ(g_Walk_Start_Time, "10:03:40");
    // Walk start 10:03:40 is sample 110; three minutes of rest before it at 2 s.
    EXPECT_EQ(g_Window_First, 20);
}

TEST_F(RestEditor, MarkerButtonsShowTheHover) {
    ASSERT_TRUE(testsupport::showGraphPage(*form));
    // The pointer comes from the creation button and goes back to it.
    const auto hoverAndLeave = [this](platform::SSCommand& button) {
        SCOPED_TRACE(button.caption().toStdString());
        ASSERT_TRUE(testsupport::hover(*form->graph().SSCommand11));
        ASSERT_TRUE(testsupport::hover(button));
        EXPECT_EQ(button.backColor(), 0xE0E0E0u);
        ASSERT_TRUE(testsupport::hover(*form->graph().SSCommand11));
        EXPECT_EQ(button.backColor(), platform::syscolor::kButtonFace);
    };
    // The rest marking shows its reset and step buttons, the walk stop its reset.
    ASSERT_TRUE(testsupport::click(*form->graph().SSCommand4));
    // The step buttons take the pointer only while there are ranges to step to.
    form->graph().SSCommand5[0].setEnabled(true);
    form->graph().SSCommand5[1].setEnabled(true);
    for (platform::SSCommand* button :
         {form->graph().SSCommand4, form->graph().SSCommand9, &form->graph().SSCommand5[0],
          &form->graph().SSCommand5[1]}) {
        hoverAndLeave(*button);
    }
    // The rest marking has to be ended first, because SSCommand7 is disabled while it is on.
    ASSERT_TRUE(testsupport::click(*form->graph().SSCommand4));
    ASSERT_TRUE(testsupport::click(*form->graph().SSCommand7));
    hoverAndLeave(form->graph().SSCommand5[2]);
}
