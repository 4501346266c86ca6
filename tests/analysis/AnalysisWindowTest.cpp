/*
 * Runs the analysis of a synthetic walk test through the real forms and checks the captions and
 * globals it leaves behind. The fixture loads the main window, fills the sample arrays and
 * protocol globals, and then types the entry and Borg boxes. A test then calls the full analysis,
 * the past-test comparison or the live pass. These passes take their input from globals and form
 * controls and not from arguments, so the setup has to be complete before the call, and results
 * are read back from the same shared state.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "MainWindowSupport.h"
#include "PastTestLoader.h"
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "shell/Form11.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// A 3-6-3 walk test at one sample a second, 720 samples recorded from sample 0:
// rest 0..180 at 97/70 with 99/62 at sample 30, walk 181..540 at 93/100 with 85/130 at
// sample 300, recovery 541..719 at 94/90, back at 97/70 from sample 600.
void windowOpenTest() {
    // The arrays are longer than the recording, and elements 720 to 1499 stay 0, so a pass that
    // ran beyond the recorded end would show up as a lowest value of 0.
    g_Sample_Spo2.assign(1500, 0);
    g_Sample_Pulse.assign(1500, 0);
    for (int i = 0; i < 720; ++i) {
        const bool rest = i <= 180;
        const bool walk = i > 180 && i <= 540;
        g_Sample_Spo2[i] = rest ? 97 : walk ? 93 : i < 600 ? 94 : 97;
        g_Sample_Pulse[i] = rest ? 70 : walk ? 100 : i < 600 ? 90 : 70;
    }
    g_Sample_Spo2[30] = 99;
    g_Sample_Pulse[30] = 62;
    g_Sample_Spo2[300] = 85;
    g_Sample_Pulse[300] = 130;
    // This holds the index of the last sample, 719, while g_Window_Samples below holds the number
    // of samples, 720.
    g_Sample_Count = 719;
    g_Sample_Interval = 1;
    g_Window_First = 0;
    g_Window_Samples = 720;
    g_Span_Samples = 0;
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("3");
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Pre_Rest_Samples = 180;
    g_Post_Rest_Samples = 180;
    g_Tail_Shortfall = 0;
    g_Pre_Rest_Steps = 3;
    g_Walk_Steps = 6;
    g_Post_Rest_Steps = 3;
    g_Post_Rest_Step = 1;
    g_Baseline_Method = 0;
    g_Test_Date = QStringLiteral("2020/05/01");
    g_Borg_Chest_Display = 100;
    g_Borg_Leg_Display = 100;
    // Zero values and empty times stand for no saved edit, so the recovery points come from the
    // samples. They are reset here because globals outlive a single test and one case below sets
    // them.
    g_Saved_Spo2_Recovery_Ref = g_Saved_Spo2_Recovery_Value = 0;
    g_Saved_Pulse_Recovery_Ref = g_Saved_Pulse_Recovery_Value = 0;
    g_Saved_Spo2_Recovery_Time.clear();
    g_Saved_Pulse_Recovery_Time.clear();
    g_Base_Spo2 = g_Base_Pulse = 0;
}

// Fills consecutive boxes starting at `from`. The callers use 0 for the rest, 25 for the walk and
// 50 for the recovery.
void windowBoxes(Form2& f, int from, std::initializer_list<const char*> texts) {
    for (const char* t : texts) {
        f.testData().Text10[from++].setText(QString::fromUtf8(t));
    }
}

class AnalysisWindow : public testing::Test {
protected:
    void SetUp() override {
        windowOpenTest();
        // These four entries reappear in the launcher's Label17 cells 22, 40, 85 and 86 after the
        // analysis.
        f.testData().Text11[1].setText(QStringLiteral("2"));
        f.testData().Text9[3].setText(QStringLiteral("400"));
        f.testData().Label40[2].setCaption(QStringLiteral("497.5"));
        f.testData().Label40[3].setCaption(QStringLiteral("80.4"));
        f.Frame23[8].setEnabled(false);
        // All 75 boxes of both scales are emptied first, so that only the chest ratings typed
        // below count and the leg scale has none.
        for (int i = 0; i < 75; ++i) {
            f.testData().Text10[i].setText(QString());
            f.testData().Text14[i].setText(QString());
        }
        windowBoxes(f, 0, {"1", "1", "1", "1"});
        windowBoxes(f, 25, {"2", "3", "5", "5", "4", "3"});
        windowBoxes(f, 50, {"3", "2", "1"});
    }

    // Members are initialised in this order and before SetUp runs, so the globals are filled after
    // the main window is loaded and loading it cannot overwrite them.
    Form11& launcher = Forms::Form11();
    Form2& f = testsupport::loadMainWindow();
};

}  // namespace

TEST_F(AnalysisWindow, TheShownTestFillsTheResultTableAndTheStores) {
    // Shown beforehand so that the check at the end proves the analysis itself hides the past
    // column.
    f.Label17[79].setVisible(true);
    Module1::Walk_Test_Analysis();

    // The rest time counts back from the walk start: sample 30 gives 180 - 30 = 150 s, "( 02:30
    // )". Walk times count from the walk start: sample 300 gives 120 s, "( 02:00 )". Recovery
    // counts from the walk end: sample 600 gives 600 - 540 = 60 s. The highest chest rating, 5,
    // stands in two walk boxes and the earlier one, minute 2, supplies the time.
    const std::map<int, QString> cells{
        {0, "99"},        {2, "( 02:30 )"},    {12, "62"},        {5, "85"},
        {8, "( 02:00 )"}, {9, "130"},          {15, "( 02:00 )"}, {25, "97"},
        {19, "01分00秒"}, {34, "( 97 - 97 )"}, {20, "01分00秒"},  {35, "( 70 - 70 )"},
        {42, "97"},       {45, "70"},          {17, "5"},         {97, "( 02:00 )"},
        {21, "03分00秒"}, {39, "( 1 - 1 )"},   {115, "---"},      {110, "---"}};
    for (const auto& [i, text] : cells) {
        EXPECT_EQ(f.Label17[i].caption(), text) << i;
    }
    EXPECT_EQ(f.live().Label30[0].caption(), "99");
    EXPECT_EQ(f.live().Label30[1].caption(), "85");
    EXPECT_EQ(f.live().Label30[2].caption(), "130");
    EXPECT_EQ(f.live().Label30[3].caption(), "62");
    EXPECT_EQ(f.Label46[12].caption(), "97");
    EXPECT_EQ(f.Label46[13].caption(), "70");
    // The base is the 97 that fills the rest, not its single peak of 99 at sample 30.
    EXPECT_EQ(g_Base_Spo2, 97);
    EXPECT_EQ(g_Spo2_Recovery_Index, 600);
    EXPECT_EQ(launcher.Label15[8].caption(), "酸素使用( L/min)");
    EXPECT_EQ(launcher.Label17[22].caption(), "2");
    EXPECT_EQ(launcher.Label17[40].caption(), "400");
    EXPECT_EQ(launcher.Label17[85].caption(), "497.5");
    EXPECT_EQ(launcher.Label17[86].caption(), "80.4");
    // Leg boxes without a rating stay empty and give no leg Borg results; the past column is
    // hidden.
    EXPECT_EQ(f.testData().Text14[0].text(), "");
    EXPECT_EQ(f.testData().Text14[25].text(), "");
    EXPECT_FALSE(f.Label17[79].visible());
}

TEST_F(AnalysisWindow, ASavedEditStandsInDarkRedAndSetsThePoint) {
    g_Saved_Spo2_Recovery_Ref = 95;
    g_Saved_Spo2_Recovery_Value = 96;
    // The trailing blanks are part of the input; the cell must show the time without them.
    g_Saved_Spo2_Recovery_Time = QStringLiteral("02分30秒  ");
    Module1::Walk_Test_Analysis();
    EXPECT_EQ(f.Label17[19].caption(), "02分30秒");
    EXPECT_EQ(f.Label17[34].caption(), "( 95 - 96 )");
    EXPECT_EQ(f.Label17[94].foreColor(), 128u);
    // Only the SpO2 values were saved, so the pulse pair keeps the normal text colour.
    EXPECT_EQ(f.Label17[35].foreColor(), platform::syscolor::kButtonText);
    // The saved 02分30秒 becomes a sample index: 180 rest samples, 360 walk samples and 150 s at one
    // sample a second give 690, in place of the 600 found from the samples.
    EXPECT_EQ(g_Spo2_Recovery_Index, 180 + 150 + 360);
    EXPECT_EQ(g_Spo2_Recovery_Ref, 95);
    EXPECT_EQ(g_Spo2_Ref_Edited, 0);
}

namespace {

// The cells of the past-test column beside the open test's.
bool windowPastCell(int i) {
    return (i >= 49 && i <= 84) || (i >= 101 && i <= 108) || (i >= 129 && i <= 134) || i == 113 ||
           i == 114 || i == 116 || i == 118 || i == 120 || i == 122;
}

}  // namespace

// Three past tests of their own intervals, minutes and dates beside the open one.
TEST_F(AnalysisWindow, ThreePastTestsFillThePastColumnAndTheirHistorySlots) {
    Module1::Walk_Test_Analysis();
    // Captions are copied before any past test is loaded, so the comparison at the end can tell
    // whether a past test wrote outside its own column.
    std::map<int, QString> open;
    for (const int i : f.Label17.indices()) {
        open[i] = f.Label17[i].caption();
    }
    const std::vector<QString> window{f.live().Label30[0].caption(), f.live().Label30[1].caption(),
                                      f.live().Label30[2].caption(), f.live().Label30[3].caption()};

    const testsupport::PastPair past[] = {{1, "3", "6", "3", "2010/04/01", 89},
                                          {1, "2", "6", "2", "2020/01/01", 88},
                                          {2, "3", "6", "3", "2020/01/01", 87}};
    for (int k = 1; k <= 3; ++k) {
        // History slots count from 1 while the array counts from 0. The comparison must follow
        // each load, because the next load brings in another test.
        testsupport::loadPastPair(past[k - 1], k);
        f.compare().Compare_6mw_Analysis();
    }

    // The column shows one past test at a time, so after the loop it holds the third: 87 is that
    // pair's last value, and its 00分08秒 is also what history slot 3 keeps.
    EXPECT_EQ(f.Label17[58].caption(), "87");
    EXPECT_EQ(f.Label17[60].caption(), "( 00:20 )") << "walk sample 10 at 2 s";
    EXPECT_EQ(f.Label17[79].caption(), "00分08秒");
    EXPECT_EQ(f.Label17[81].caption(), "02分00秒");
    EXPECT_EQ(f.Label17[84].caption(), "( 0.5 - 0.5 )");
    EXPECT_TRUE(f.Label17[79].visible());
    EXPECT_TRUE(launcher.Label17[90].visible());
    // A test dated on 2010/04/01 takes the sample before its walk start.
    const QString recovery[] = {"00分02秒", "00分03秒", "00分08秒"};
    const QString pairs[] = {"( 95 - 97 )", "( 97 - 97 )", "( 97 - 97 )"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(g_Hist_Spo2_Recovery[k], recovery[k - 1]) << k;
        EXPECT_EQ(g_Hist_Spo2_Ref_Pair[k], pairs[k - 1]) << k;
    }
    EXPECT_EQ(g_Hist_Pulse_Ref_Pair[1], "( 75 - 70 )");

    for (const auto& [i, text] : open) {
        if (!windowPastCell(i)) {
            EXPECT_EQ(f.Label17[i].caption(), text) << i;
        }
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.live().Label30[i].caption(), window[i]) << "the open test's window extremes";
    }
    EXPECT_EQ(g_Base_Spo2, 97);
}

// The live pass does nothing while the link is being checked, and once measuring it leaves the
// past column shown.
TEST_F(AnalysisWindow, TheLivePassWaitsForTheLinkCheck) {
    g_Comm_Interval_Sec = 1;
    g_Live_Sample_No = 100;
    g_After_Test_Phase = 0;
    // A marker no three-minute rest would give. It must survive the blocked call and be replaced
    // by the 180 samples of 3 minutes at one second in the second call.
    g_Pre_Rest_Samples = 7;
    f.Label17[0].setCaption(QStringLiteral("x"));
    f.Label17[79].setVisible(true);
    f.testData().Text10[1].setText(QString());
    // The pass reads the link state from this caption. Between the two calls only it and the
    // marker in Label46[12] change, and the second call runs.
    f.graph().Label19[12].setCaption(QStringLiteral(" Bluetooth_データを確認中 "));
    f.live().Blu_6mw_Analysis();
    EXPECT_EQ(f.Label17[0].caption(), "x");
    EXPECT_EQ(g_Pre_Rest_Samples, 7);
    EXPECT_EQ(f.testData().Text10[1].text(), "");

    f.graph().Label19[12].setCaption(QStringLiteral("終了後経過時間 ："));
    f.Label46[12].setCaption(QStringLiteral("earlier"));
    f.live().Blu_6mw_Analysis();
    EXPECT_EQ(g_Pre_Rest_Samples, 180);
    EXPECT_EQ(f.testData().Text10[1].text(), "") << "a minute without a rating stays empty";
    EXPECT_EQ(f.Label17[0].caption(), "99") << "the highest of samples 0 to 99";
    // The live base follows the peak at sample 30, whereas the full analysis of the same rest
    // gives 97.
    EXPECT_EQ(g_Base_Spo2, 99) << "the rest's running maximum";
    EXPECT_EQ(f.Label46[12].caption(), "earlier");
    EXPECT_EQ(f.Label17[4].caption(), "---  ") << "no walk sample yet";
    EXPECT_EQ(launcher.Label17[22].caption(), "2");
    EXPECT_TRUE(f.Label17[79].visible());
}
