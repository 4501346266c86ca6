/*
 * Checks how the main window's SpO2 and pulse graphs get their vertical limits, grid, level lines
 * and time axis, and how the sample list opens over them. The fixture rewrites the shared globals
 * and loads the window; a test then prepares its data, clicks a control or calls a drawing
 * routine, and reads back captions, globals and recorded shapes. The scale button's caption
 * decides what the next press selects, so its text is part of the state a test must prepare. The
 * midnight test runs the longest path, from a stored pair of files to the rows of the list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "MainWindowSupport.h"
#include "TestFolder.h"
#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Palette.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "platform/MsgBox.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

using ScaleShape = platform::DrawShape;

constexpr std::uint32_t kScaleGrey = 0x808080;
constexpr std::uint32_t kScaleLevelGreen = 0xC000;

// The main window with nothing running, the standard scale 100/80 and 150/50 and a window of
// 720 samples at 1 s shown.
class ScaleWindow : public ::testing::Test {
protected:
    // These globals outlive a single test, so they are written again before the window is loaded.
    // The line switches matter because the grid test turns three of them on and leaves them on.
    // The sample extremes are not set here, so a test whose result depends on them must assign
    // them itself.
    void SetUp() override {
        g_Std_Scale_Spo2_High = 100;
        g_Std_Scale_Spo2_Low = 80;
        g_Std_Scale_Pulse_High = 150;
        g_Std_Scale_Pulse_Low = 50;
        g_Run_Mode = 0;
        g_Auto_Scale = 0;
        g_BT_Adapter_Off = 0;
        g_Full_Span_View = 0;
        g_Print_Mono = 0;
        g_Data_File_Invalid = 0;
        g_Loaded_Pre_Rest_Shortfall = 0;
        g_Window_First = 0;
        g_Window_Samples = 720;
        g_Sample_Interval = 1;
        g_Max_Sample_Count = 0;
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Show_Spo2_Upper_Line = g_Show_Spo2_Lower_Line = g_Show_Spo2_Base_Line = 0;
        g_Show_Pulse_Upper_Line = g_Show_Pulse_Lower_Line = 0;
        form = &testsupport::loadMainWindow();
        form->graph().Label2->setCaption("100");
        form->graph().Label1->setCaption("80");
        form->graph().Label9->setCaption("150");
        form->graph().Label10->setCaption("50");
    }

    // The order is SpO2 top, SpO2 bottom, pulse top, pulse bottom, and the expected lists in the
    // tests rely on it.
    QStringList axisCaptions() const {
        return {form->graph().Label2->caption(), form->graph().Label1->caption(),
                form->graph().Label9->caption(), form->graph().Label10->caption()};
    }
    // Sends a press and a release to the widget, so the control's own click handling runs rather
    // than a routine called directly.
    void pressScale() { QTest::mouseClick(&form->SSCommand6[0], Qt::LeftButton); }
    void pressList() { QTest::mouseClick(&form->SSPanel6[3], Qt::LeftButton); }

    Form2* form = nullptr;
};

// Colour and pen style together tell the lines apart: grey with style 2 is the grid, black with 0
// the ticks, green with 0 a limit level and green with 1 the base level. Matches keep the order of
// the display list, which the grid test needs when it indexes them.
std::vector<ScaleShape> scaleLines(const platform::VSDraw& graph, std::uint32_t colour, int style) {
    std::vector<ScaleShape> found;
    for (const ScaleShape& s : graph.displayList()) {
        if (s.kind == ScaleShape::Kind::Line && s.penColor == colour && s.penStyle == style) {
            found.push_back(s);
        }
    }
    return found;
}

// Pairs each text with its y position, so one comparison checks both what a caption says and where
// it stands.
std::vector<std::pair<double, QString>> scaleTexts(const platform::VSDraw& strip) {
    std::vector<std::pair<double, QString>> found;
    for (const ScaleShape& s : strip.displayList()) {
        if (s.kind == ScaleShape::Kind::Text) {
            found.emplace_back(s.y1, s.text);
        }
    }
    return found;
}

TEST_F(ScaleWindow, ButtonSwitchesBetweenStandardAndAutomaticScale) {
    g_Spo2_Max = 97;
    g_Spo2_Min = 88;
    g_Pulse_Max = 118;
    g_Pulse_Min = 72;
    ASSERT_EQ(form->SSCommand6[0].caption(), "標準 スケール");
    pressScale();
    EXPECT_EQ(form->SSCommand6[0].caption(), "自動 スケール");
    EXPECT_EQ(g_Auto_Scale, 1);
    // The limits are rounded outwards from the extremes: pulse 118 gives a top of 120 and 72 a
    // bottom of 60. SpO2 keeps 100 as its top although the highest value is 97, and its low of 88
    // is already a limit.
    EXPECT_EQ(axisCaptions(), QStringList({"100", "88", "120", "60"}));
    EXPECT_EQ(g_Axis_Spo2_Bottom, 88);
    EXPECT_EQ(g_Scale_Pulse_Top, 120);
    EXPECT_EQ(g_Scale_Pulse_Bottom, 60);

    pressScale();
    EXPECT_EQ(form->SSCommand6[0].caption(), "標準 スケール");
    EXPECT_EQ(g_Auto_Scale, 0);
    EXPECT_EQ(axisCaptions(), QStringList({"100", "80", "150", "50"}));
    EXPECT_EQ(g_Axis_Pulse_Top, 150);
    EXPECT_EQ(g_Scale_Spo2_Bottom, 80);

    // A caption that names neither scale counts as the automatic one.
    form->SSCommand6[0].setCaption("?");
    // A top of 90 belongs to neither scale, so reading 100 after the press proves that the caption
    // was written again and not just left as it was.
    form->graph().Label2->setCaption("90");
    pressScale();
    EXPECT_EQ(form->SSCommand6[0].caption(), "標準 スケール");
    EXPECT_EQ(form->graph().Label2->caption(), "100");
}

TEST_F(ScaleWindow, AutomaticScaleWithoutValidSamplesKeepsTheStandardLimits) {
    // The extremes as the analysis leaves them when no sample is valid.
    g_Spo2_Max = 0;
    g_Spo2_Min = 100;
    g_Pulse_Max = 0;
    g_Pulse_Min = 330;
    pressScale();
    // The button still changes to the automatic caption, although the limits stay at the standard
    // ones. With a maximum of 0 below a minimum of 100 or 330 there is no range to fit a scale to.
    EXPECT_EQ(form->SSCommand6[0].caption(), "自動 スケール");
    EXPECT_EQ(axisCaptions(), QStringList({"100", "80", "150", "50"}));
}

TEST_F(ScaleWindow, ButtonActsOnlyWhileAWindowIsShown) {
    // A window of 0 samples means nothing is shown, and the press must then change neither the
    // caption nor the flag.
    g_Window_Samples = 0;
    pressScale();
    EXPECT_EQ(form->SSCommand6[0].caption(), "標準 スケール");
    EXPECT_EQ(g_Auto_Scale, 0);
}

TEST_F(ScaleWindow, MadeWalkGraphKeepsTheShownWindow) {
    g_Spo2_Max = 97;
    g_Spo2_Min = 88;
    g_Pulse_Max = 118;
    g_Pulse_Min = 72;
    form->graph().SSCommand11->setCaption("作 成");
    form->graph().VSDraw1->setBackColor(0xC0E0FF);
    // The phase minutes may be another test's; the overlays belong to the window on show.
    g_Window_Samples = 500;
    pressScale();
    // Minutes of 3, 6 and 3 at 1 s would make 720 samples, so 500 surviving the press shows that
    // the window was not worked out again from the phase minutes.
    EXPECT_EQ(g_Window_Samples, 500);
    EXPECT_EQ(form->graph().VSDraw1->backColor(), 0xFFFFFFu);
}

TEST_F(ScaleWindow, DuringALiveMeasurementTheLiveGraphTakesTheNewScale) {
    g_Spo2_Max = 97;
    g_Spo2_Min = 88;
    g_Pulse_Max = 118;
    g_Pulse_Min = 72;
    g_Comm_Interval_Sec = 1;
    g_Test_Samples = 720;
    g_Live_Sample_No = 10;
    g_Sample_Spo2.assign(4000, 0);
    g_Sample_Pulse.assign(4000, 0);
    g_Sample_Time.assign(4000, QString());
    // Fills exactly the ten samples that g_Live_Sample_No announces; 36000 s is 10:00:00, so the
    // times run to 10:00:09. The rest of the 4000 entries stay 0 or empty.
    for (int i = 0; i < 10; ++i) {
        g_Sample_Spo2[i] = 95;
        g_Sample_Pulse[i] = 90;
        g_Sample_Time[i] = platform::dora::Num2Time(36000 + i);
    }
    g_Run_Mode = 3;
    // Still connecting: only the trend graphs are drawn again.
    form->live().SSCommand2->setCaption("接続中");
    g_Window_Samples = 500;
    pressScale();
    EXPECT_EQ(g_Window_Samples, 500);

    // Measuring: the live graph in the automatic scale over the protocol's span.
    form->live().SSCommand2->setCaption("測定中");
    // Puts the button back on the standard caption, so that the second press selects the automatic
    // scale again instead of returning to the standard one.
    form->SSCommand6[0].setCaption("標準 スケール");
    pressScale();
    EXPECT_EQ(g_Window_Samples, 720);
    EXPECT_EQ(form->graph().VSDraw1->scaleWidth(), 720);
    // SpO2 is drawn at ten units per percent and pulse at one unit per beat: 100 - 88 = 12 % gives
    // 120, and 120 - 60 gives 60.
    EXPECT_EQ(form->graph().VSDraw1->scaleHeight(), 120);
    EXPECT_EQ(form->graph().VSDraw2->scaleHeight(), 60);
    // The fixture does not clear the live sample number or the test length, so they are put back
    // here for the tests that follow.
    g_Run_Mode = 0;
    g_Live_Sample_No = 0;
    g_Test_Samples = 0;
}

TEST_F(ScaleWindow, StandardLinesDrawGridCaptionsAndLevels) {
    // The widths must be set before the lines are drawn, because the grid and level lines are
    // expected to end at 720.
    form->graph().VSDraw1->setScaleWidth(720);
    form->graph().VSDraw2->setScaleWidth(720);
    g_Max_Sample_Count = 720;
    g_Show_Spo2_Lower_Line = 1;
    g_Spo2_Lower_Line = 90;
    g_Show_Spo2_Base_Line = 1;
    g_Std_Line_Spo2 = 95;
    g_Show_Pulse_Upper_Line = 1;
    g_Pulse_Upper_Line = 130;
    form->graph().Standard_Line();

    EXPECT_EQ(form->graph().VSDraw1->scaleHeight(), 200);
    const std::vector<ScaleShape> grid = scaleLines(*form->graph().VSDraw1, kScaleGrey, 2);
    // The 20 % between 100 and 80 make a height of 200, cut into ten steps of 2 %, or 20 units.
    // The top edge has no grid line, so the first lies at 20 and the last at 200.
    ASSERT_EQ(grid.size(), 10u);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        EXPECT_EQ(grid[i].y1, 20.0 * (i + 1));
        EXPECT_EQ(grid[i].x1, 0);
        EXPECT_EQ(grid[i].x2, 720);
    }
    const std::vector<ScaleShape> ticks = scaleLines(*form->graph().VSDraw1, 0, 0);
    ASSERT_EQ(ticks.size(), 10u);
    // A tick reaches 2 % of the graph's width: 720 * 0.02 = 14.4.
    EXPECT_DOUBLE_EQ(ticks[0].x2, 14.4);
    const std::vector<std::pair<double, QString>> spo2Captions = scaleTexts(form->VSDraw7[0]);
    ASSERT_EQ(spo2Captions.size(), 11u);
    // There is one caption more than there are grid lines, because the top limit has its own. The
    // caption strip has its own scale, with 90 units per step, and the first caption sits at 1
    // instead of 0. Numbers are padded to three characters.
    EXPECT_EQ(spo2Captions[0], std::make_pair(1.0, QString("100")));
    EXPECT_EQ(spo2Captions[1], std::make_pair(90.0, QString(" 98")));
    EXPECT_EQ(spo2Captions[10], std::make_pair(900.0, QString(" 80")));
    const std::vector<ScaleShape> lower = scaleLines(*form->graph().VSDraw1, kScaleLevelGreen, 0);
    ASSERT_EQ(lower.size(), 1u);
    // A level lies at its distance below the top limit times ten: (100 - 90) * 10 = 100, and the
    // base level of 95 lies at 50.
    EXPECT_EQ(lower[0].y1, 100);
    EXPECT_EQ(lower[0].x2, 720);
    const std::vector<ScaleShape> base = scaleLines(*form->graph().VSDraw1, kScaleLevelGreen, 1);
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0].y1, 50);

    EXPECT_EQ(form->graph().VSDraw2->scaleHeight(), 100);
    EXPECT_EQ(scaleLines(*form->graph().VSDraw2, kScaleGrey, 2).size(), 5u);
    const std::vector<std::pair<double, QString>> pulseCaptions = scaleTexts(form->VSDraw7[1]);
    ASSERT_EQ(pulseCaptions.size(), 6u);
    // Pulse steps are 20 beats, so the captions run 150, 130, down to 50, at 182 units per step: 5
    // * 182 = 910.
    EXPECT_EQ(pulseCaptions[1], std::make_pair(182.0, QString("130")));
    EXPECT_EQ(pulseCaptions[5], std::make_pair(910.0, QString(" 50")));
    const std::vector<ScaleShape> upper = scaleLines(*form->graph().VSDraw2, kScaleLevelGreen, 0);
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_EQ(upper[0].y1, 20);
}

// A stored test recorded every 4 s from 23:50:00 to 00:10:00 the next day: SpO2 from 97 down
// to 88, pulse rate from 72 up to 118, and one sample without a value at 00:00:00.
constexpr int kMidnightSamples = 301;
// 150 samples of 4 s are 600 s, which takes 23:50:00 exactly to 00:00:00.
constexpr int kMidnightGap = 150;

// 254 marks the sample without a value. The integer division lets the value fall in whole steps:
// sample 299 gives 97 - 8 = 89, and only sample 300 reaches 88.
int scaleMidnightSpo2(int i) {
    return i == kMidnightGap ? 254 : 97 - (i * 9) / 300;
}
int scaleMidnightPulse(int i) {
    return 72 + (i * 46) / 300;
}

void scaleWriteMidnightPair(const QString& baseName) {
    std::vector<store::Sample_Record> samples;
    for (int i = 0; i < kMidnightSamples; ++i) {
        store::Sample_Record r;
        r.Spo2 = qint16(scaleMidnightSpo2(i));
        r.Pulse = qint16(scaleMidnightPulse(i));
        // 85800 s is 23:50:00, and the remainder by 86400 wraps the clock at midnight: sample 299
        // gives 86996 - 86400 = 596 s, or 00:09:56.
        r.Time = platform::dora::Num2Time((85800 + 4 * i) % 86400);
        r.Last_Index = kMidnightSamples - 1;
        samples.push_back(r);
    }
    store::Test_Record record;
    record.Test_Date = "2024/05/01";
    record.End_Date = "2024/05/02";
    record.Start_Time = "23:50:00";
    record.End_Time = "00:10:00";
    record.Interval_Sec = 4;
    ASSERT_TRUE(store::writeTestPair(
        store::sampleFilePath(g_Data_Folder, baseName), store::encodeSampleFile(samples),
        store::recordFilePath(g_Data_Folder, baseName), store::encodeTestRecord(record)));
}

// What opening the stored test puts into the shown series before it is shown.
void scaleOpenStoredPair(const QString& baseName) {
    store::Test_Record record;
    ASSERT_TRUE(store::readTestRecordFile(store::recordFilePath(g_Data_Folder, baseName), record));
    ASSERT_TRUE(store::loadSampleSeries(
        store::readSampleFile(store::sampleFilePath(g_Data_Folder, baseName)), 0, true));
    // The dates go along with the times because the end time alone is earlier than the start time.
    // The interval of 4 s replaces the fixture's 1 s, without which 20 minutes would count as 1200
    // samples.
    g_Rec_Start_Date = record.Test_Date;
    g_Rec_End_Date = record.End_Date;
    g_Rec_Start_Time = record.Start_Time;
    g_Rec_End_Time = record.End_Time;
    g_Sample_Interval = record.Interval_Sec;
    g_Data_File_Invalid = 0;
}

TEST_F(ScaleWindow, StoredRecordingAcrossMidnightShownWholeThenScaledAndListed) {
    g_Data_Folder = QDir::currentPath() + "/data";
    QDir().mkpath(g_Data_Folder);
    scaleWriteMidnightPair("midnight-20240501235000");
    scaleOpenStoredPair("midnight-20240501235000");
    // The test shown before was in the automatic scale.
    form->graph().Label1->setCaption("88");
    form->graph().Label9->setCaption("120");
    form->SSCommand6[0].setCaption("標準 スケール");
    // A start left over from the earlier test; showing a new file must bring it back to 0.
    g_Window_First = 35;
    Module1::Data_File_Show();

    // 20 minutes at 4 s, the day added across midnight.
    EXPECT_EQ(g_Window_First, 0);
    // The window counts 1200 s / 4 s = 300 intervals, so the last of the 301 stored samples falls
    // outside it.
    EXPECT_EQ(g_Window_Samples, 300);
    EXPECT_EQ(axisCaptions(), QStringList({"100", "80", "150", "50"}));
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(
        (std::array{g_Axis_Spo2_Top, g_Axis_Spo2_Bottom, g_Axis_Pulse_Top, g_Axis_Pulse_Bottom}),
        (std::array{100, 80, 150, 50}));
    EXPECT_EQ(
        (std::array{g_View_Spo2_Top, g_View_Spo2_Bottom, g_View_Pulse_Top, g_View_Pulse_Bottom}),
        (std::array{100, 80, 150, 50}));
    EXPECT_EQ(g_View_Window_First, 0);
    EXPECT_EQ(g_View_Sample_Count, 300);
    QStringList timeAxis;
    for (int k = 0; k <= 8; ++k) {
        timeAxis << form->graph().Label3[k].caption();
    }
    // Eight equal parts of 20 minutes are 2 minutes 30 seconds each; the last caption also carries
    // the unit.
    EXPECT_EQ(timeAxis, QStringList({"00:00 ", "02:30", "05:00", "07:30", "10:00", "12:30", "15:00",
                                     "17:30", "20:00 秒"}));
    EXPECT_TRUE(form->graph().VSDraw1->isEnabled());
    EXPECT_FALSE(form->Label42[1].visible());

    // The extremes of the shown window (samples 0 to 299), as its analysis finds them.
    g_Spo2_Max = 97;
    g_Spo2_Min = 89;
    g_Pulse_Max = 117;
    g_Pulse_Min = 72;
    pressScale();
    EXPECT_EQ(axisCaptions(), QStringList({"100", "88", "120", "60"}));

    pressList();
    ASSERT_TRUE(form->graph().List2->visible());
    // Over both graphs and the strip under them, short of the result pages' tabs.
    const int listBottom = form->graph().List2->topTwips() + form->graph().List2->heightTwips();
    EXPECT_GE(listBottom, form->graph().VSDraw3->topTwips() + form->graph().VSDraw3->heightTwips());
    EXPECT_LE(listBottom, form->SSTab3->topTwips());
    EXPECT_FALSE(form->live().SSCommand2->enabled());
    ASSERT_EQ(form->graph().List2->listCount(), 2 + 300);
    EXPECT_EQ(form->graph().List2->list(0), "   No Spo2 PR  測定時刻");
    EXPECT_EQ(form->graph().List2->list(2), "    1   97  72 23:50:00");
    // The row number is the index plus one. Both columns show stars, although the stored pulse of
    // this sample is 72 + 23 = 95: a missing SpO2 value hides the pulse as well.
    EXPECT_EQ(form->graph().List2->list(2 + kMidnightGap), "  151  *** *** 00:00:00");
    EXPECT_EQ(form->graph().List2->list(2 + 299), "  300   89 117 00:09:56");

    pressList();
    EXPECT_FALSE(form->graph().List2->visible());
    EXPECT_EQ(form->graph().List2->heightTwips(), 0);
}

TEST_F(ScaleWindow, DataFileWithoutValidSamplesIsRefusedEachTime) {
    // Answers each message box with OK and records the request, so the modal box does not hold up
    // the test.
    platform::MsgBoxResponder answers(platform::vbOK);
    g_Data_File_Invalid = 1;
    form->graph().Label1->setCaption("88");
    Module1::Data_File_Show();
    Module1::Data_File_Show();
    ASSERT_EQ(answers.requests().size(), 2u);
    EXPECT_EQ(answers.requests()[0].prompt, "　　無効データファイル  ");
    EXPECT_EQ(answers.requests()[0].title, " 選択データファイル");
    EXPECT_EQ(answers.requests()[0].buttons, platform::vbCritical);
    // The refusal comes before anything on screen changes: the odd caption and the window of 720
    // samples are both still there.
    EXPECT_EQ(form->graph().Label1->caption(), "88");
    EXPECT_EQ(g_Window_Samples, 720);
}

}  // namespace
