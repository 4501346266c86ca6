#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTest>
#include <functional>
#include <vector>

#include "MainWindowSupport.h"
#include "TabPress.h"
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Palette.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

using platform::DrawShape;

constexpr std::uint32_t kSpanGrey = 0x808080;

// A recording of 900 samples at 1 s from 10:00:00 whose walk started at 10:03:20, shown as the
// 3-6-3 walk-test window from sample 20; one chest value at the end of walk minute 2.
class SpanView : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        useRecording(900);
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Pre_Rest_Steps = 3;
        g_Walk_Steps = 6;
        g_Post_Rest_Steps = 3;
        g_Pre_Rest_Samples = 180;
        g_Post_Rest_Samples = 180;
        g_Pre_Rest_Shortfall = 0;
        g_Pre_Rest_Shortfall_Keep = 0;
        g_Tail_Shortfall = 0;
        g_Walk_Start_Clock = "10:03:20";
        g_Walk_Start_Offset = "00:03:00";
        g_Saved_Window_First = 0;
        g_Opened_Window_First = 0;
        g_Window_First = 20;
        g_Window_Samples = 720;
        g_Window_Samples_Kept = 900;
        g_Span_Samples = 0;
        g_Full_Span_View = 0;
        g_After_Test_Phase = 0;
        g_Window_First_Kept = 0;
        g_Show_Comment_Mark = 1;
        g_Comment_Time.fill(0);
        g_Rest_Marker_Count = 0;
        g_Rest_Marker_Start.fill(0);
        g_Rest_Marker_End.fill(0);
        g_Walk_Stop_Sample = 0;
        g_Spo2_Recovery_Index = 0;
        g_Pulse_Recovery_Index = 0;
        g_Range_State = 0;
        g_Data_File_Invalid = 0;
        // No opened test whose fields a page change would offer to save.
        g_Test_File_Loaded = 0;
        g_Print_Mono = 0;
        g_Past_List_Redraw = 0;
        g_Borg_Scale_Max = 0;
        g_Borg_Chest_Display = 100;
        g_Borg_Leg_Display = 100;
        g_Borg_Prompt_Minutes.fill(0);
        g_Test_File.clear();
        Test_Record.Window_First = 0;
        Test_Record.Graph_Kind = 0;
        Test_Record.Past_Test_State = 0;
        g_Std_Scale_Spo2_High = 100;
        g_Std_Scale_Spo2_Low = 80;
        g_Std_Scale_Pulse_High = 150;
        g_Std_Scale_Pulse_Low = 50;
        g_Auto_Scale = 0;
        form->graph().Label2->setCaption("100");
        form->graph().Label1->setCaption("80");
        form->graph().Label9->setCaption("150");
        form->graph().Label10->setCaption("50");
        form->SSCommand6[0].setCaption("標準 スケール");
        form->SSCommand6[4].setCaption("歩行テスト グラフ");
        form->SSCommand6[4].setEnabled(true);
        for (int i = 0; i <= 74; ++i) {
            const bool open = i <= 3 || (i >= 25 && i <= 30) || (i >= 50 && i <= 52);
            for (auto* boxes : {&form->testData().Text10, &form->testData().Text14}) {
                (*boxes)[i].setText(QString());
                (*boxes)[i].setEnabled(open);
            }
        }
        form->testData().Text10[26].setText("5");
    }
    void useRecording(int samples) {
        g_Sample_Interval = 1;
        g_Sample_Count = samples;
        g_Sample_Spo2.assign(samples + 1, 96);
        g_Sample_Pulse.assign(samples + 1, 80);
        g_Sample_Spo2_Marked.assign(samples + 1, 96);
        g_Sample_Time.assign(samples + 1, QString());
        for (int i = 0; i < samples; ++i) {
            g_Sample_Time[i] = platform::dora::Num2Time(36000 + i);
        }
        g_Rec_Start_Date = g_Rec_End_Date = "2026/12/17";
        g_Rec_Start_Time = "10:00:00";
        g_Rec_End_Time = platform::dora::Num2Time(36000 + samples);
    }
    void pressSpan() { QTest::mouseClick(&form->SSCommand6[4], Qt::LeftButton); }
    // The graph page on the screen, the walk data beside the graph.
    void showGraphPage() {
        form->Tab1_Click_Skip = 1;
        form->SSTab1->setTab(1);
        backToWalkData();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void backToWalkData() {
        if (form->SSTab3->tab() != 0) {
            g_Tab_Click_Skip = 1;
            form->SSTab3->setTab(0);
        }
    }
    // The two ways back to the walk-test window: the span button, and the recovery page beside
    // the graph, whose page change leaves the whole span first.
    struct WayBack {
        const char* name;
        std::function<void()> press;
    };
    std::vector<WayBack> waysBack() {
        constexpr int kRecoveryPage = 3;
        return {{"span button", [this] { pressSpan(); }},
                {"recovery page",
                 [this] { ASSERT_TRUE(testsupport::pressTab(*form->SSTab3, kRecoveryPage)); }}};
    }
    QStringList timeAxis() const {
        QStringList captions;
        for (int k = 0; k <= 8; ++k) {
            captions << form->graph().Label3[k].caption();
        }
        return captions;
    }
    // Eighths of the 12-minute window (90 s) and of the 15-minute recording (an eighth of 900 s
    // steps by its whole 112 s).
    static QStringList walkAxis() {
        return {"00:00 ", "01:30", "03:00", "04:30",   "06:00",
                "07:30",  "09:00", "10:30", "12:00 秒"};
    }
    static QStringList wholeAxis() {
        return {"00:00 ", "01:52", "03:44", "05:36",   "07:28",
                "09:20",  "11:12", "13:04", "14:56 秒"};
    }
    // Full-height lines of one colour on a graph, by position.
    static std::vector<double> fullLines(const platform::VSDraw* graph, std::uint32_t colour) {
        std::vector<double> found;
        for (const DrawShape& s : graph->displayList()) {
            if (s.kind == DrawShape::Kind::Line && s.penColor == colour && s.x1 == s.x2 &&
                s.y1 != s.y2 && std::max(s.y1, s.y2) == graph->scaleHeight() &&
                std::min(s.y1, s.y2) == 0) {
                found.push_back(s.x1);
            }
        }
        return found;
    }
    static std::vector<double> markCentres(const platform::VSDraw* graph) {
        std::vector<double> found;
        for (const DrawShape& s : graph->displayList()) {
            if (s.kind == DrawShape::Kind::Ellipse && s.y1 < 0.9 * graph->scaleHeight()) {
                found.push_back((s.x1 + s.x2) / 2);
            }
        }
        return found;
    }
    Form2* form = nullptr;
};

// Both ways back to the walk-test window, the span button and the recovery page beside the
// graph, redraw its time axis and its header. A dip outside the window, at samples 5 (93/120)
// and 800 (88/110), is in the whole recording's header only.
TEST_F(SpanView, SwitchToTheWholeRecordingAndBack) {
    g_Sample_Spo2[5] = 93;
    g_Sample_Pulse[5] = 120;
    g_Sample_Spo2[800] = 88;
    g_Sample_Pulse[800] = 110;
    showGraphPage();
    // The extremes (SpO2 high and low, pulse high and low) and the length of the window shown.
    const auto header = [this] {
        return QStringList{form->live().Label30[0].caption(), form->live().Label30[1].caption(),
                           form->live().Label30[2].caption(), form->live().Label30[3].caption(),
                           form->Label17[23].caption()};
    };
    for (const WayBack& way : waysBack()) {
        SCOPED_TRACE(way.name);
        Module1::MinMax_Header_Show();
        Module1::Trend_Graph_Draw();
        Module1::Borg_Graph_Draw();
        ASSERT_EQ(markCentres(form->graph().VSDraw1), std::vector<double>{300});

        pressSpan();
        EXPECT_EQ(form->SSCommand6[4].caption(), "全スパン グラフ");
        EXPECT_EQ(g_Full_Span_View, 1);
        EXPECT_FALSE(form->graph().SSCommand11->enabled());
        EXPECT_FALSE(form->graph().SSCommand4->enabled());
        EXPECT_EQ(g_Window_First, 0);
        EXPECT_EQ(g_Window_Samples, 900);
        EXPECT_EQ(g_Span_Samples, 900);
        for (const platform::VSDraw* graph : {form->graph().VSDraw1, form->graph().VSDraw2}) {
            EXPECT_EQ(graph->scaleWidth(), 900);
            EXPECT_EQ(fullLines(graph, kSpanGrey), (std::vector<double>{200, 560}));
        }
        EXPECT_EQ(g_Band_Rest_Start, 20);
        EXPECT_EQ(g_Band_Walk_Start, 200);
        EXPECT_EQ(g_Band_Walk_End, 560);
        EXPECT_EQ(g_Band_Rest_End, 740);
        // The Borg mark moves with the test inside the recording.
        EXPECT_EQ(markCentres(form->graph().VSDraw1), std::vector<double>{320});
        EXPECT_EQ(g_Plot_Borg_Chest[330], 5);

        // The scale button draws the whole span again.
        QTest::mouseClick(&form->SSCommand6[0], Qt::LeftButton);
        EXPECT_EQ(form->SSCommand6[0].caption(), "自動 スケール");
        EXPECT_EQ(form->graph().VSDraw1->scaleWidth(), 900);
        EXPECT_EQ(fullLines(form->graph().VSDraw1, kSpanGrey), (std::vector<double>{200, 560}));
        QTest::mouseClick(&form->SSCommand6[0], Qt::LeftButton);

        EXPECT_EQ(timeAxis(), wholeAxis());
        EXPECT_EQ(header(), (QStringList{"96", "88", "120", "80", "15分00秒"}));
        way.press();
        EXPECT_EQ(form->SSCommand6[4].caption(), "歩行テスト グラフ");
        EXPECT_EQ(g_Full_Span_View, 0);
        // The walk start (180 s into the window) stands under 03:00 again.
        EXPECT_EQ(timeAxis(), walkAxis());
        // The analysis, which the whole span has widened by its 900 samples, takes in the
        // recording after the recovery (sample 800), not the one before the window (sample 5).
        EXPECT_EQ(header(), (QStringList{"96", "88", "110", "80", "12分00秒"}));
        EXPECT_TRUE(form->graph().SSCommand11->enabled());
        EXPECT_TRUE(form->graph().SSCommand7->enabled());
        EXPECT_EQ(g_Window_First, 20);
        EXPECT_EQ(g_Window_Samples, 720);
        EXPECT_EQ(form->graph().VSDraw1->scaleWidth(), 720);
        EXPECT_EQ(fullLines(form->graph().VSDraw2, kSpanGrey), (std::vector<double>{180, 540}));
        EXPECT_EQ(markCentres(form->graph().VSDraw1), std::vector<double>{300});
        backToWalkData();
    }
}

TEST_F(SpanView, AStoredTestComesBackFromItsFile) {
    g_Data_Folder = QDir::currentPath() + "/data";
    QDir().mkpath(g_Data_Folder);
    store::Test_Record stored;
    stored.Saved_Window_First = 40;
    stored.Saved_Window_Samples = 720;
    stored.Pre_Rest_Samples = 180;
    stored.Post_Rest_Samples = 180;
    stored.Pre_Rest_Minutes = "3";
    stored.Walk_Minutes = "6";
    stored.Post_Rest_Minutes = "3";
    stored.Axis_Spo2_Top = 100;
    stored.Axis_Spo2_Bottom = 80;
    stored.Axis_Pulse_Top = 150;
    stored.Axis_Pulse_Bottom = 50;
    ASSERT_TRUE(
        store::writeTestRecordFile(store::recordFilePath(g_Data_Folder, "span-test"), stored));
    g_Test_File = "span-test";
    showGraphPage();
    for (const WayBack& way : waysBack()) {
        SCOPED_TRACE(way.name);
        g_Window_First = 20;
        g_Window_Samples = 720;
        Module1::Trend_Graph_Draw();

        pressSpan();
        ASSERT_EQ(g_Full_Span_View, 1);
        ASSERT_EQ(timeAxis(), wholeAxis());
        EXPECT_EQ(form->Label17[23].caption(), "15分00秒");
        way.press();
        // The window as the test was saved, not as it was shown before, under its own time axis
        // and header.
        EXPECT_EQ(g_Full_Span_View, 0);
        EXPECT_EQ(g_Window_First, 40);
        EXPECT_EQ(g_Window_Samples, 720);
        EXPECT_EQ(timeAxis(), walkAxis());
        EXPECT_EQ(form->Label17[23].caption(), "12分00秒");
        EXPECT_EQ(markCentres(form->graph().VSDraw1), std::vector<double>{300});
        backToWalkData();
    }
}

// The view's reload takes the comparison state from the reloaded record, whatever was shown.
TEST_F(SpanView, ASavedComparisonComesBackWithTheTest) {
    g_Data_Folder = QDir::currentPath() + "/data";
    QDir().mkpath(g_Data_Folder);
    g_Cmp_Count = 0;
    for (const auto& [saved, expected] : {std::pair{0, 0}, std::pair{1, 2}}) {
        store::Test_Record stored;
        stored.Saved_Window_Samples = 720;
        stored.Pre_Rest_Minutes = "3";
        stored.Walk_Minutes = "6";
        stored.Post_Rest_Minutes = "3";
        stored.Past_Test_State = saved;
        ASSERT_TRUE(
            store::writeTestRecordFile(store::recordFilePath(g_Data_Folder, "span-cmp"), stored));
        g_Test_File = "span-cmp";
        g_Past_Test_State = 1 - saved;
        pressSpan();
        pressSpan();
        EXPECT_EQ(g_Past_Test_State, expected) << saved;
    }
}

TEST_F(SpanView, ShortRecordingCommentTicksAndDisabledBoxes) {
    useRecording(600);
    g_Window_First = 0;
    g_Window_Samples = 600;
    g_Full_Span_View = 1;
    g_Pre_Rest_Shortfall_Keep = 7;
    Test_Record.Window_First = 100;
    g_Comment_Time[1] = 300;
    form->testData().Text10[26].setEnabled(false);
    form->testData().Text10[27].setText("2");
    Module1::Trend_Graph_Draw();
    form->graph().All_Spn_6mw_Show();
    // The protocol is longer than the recording.
    EXPECT_EQ(form->graph().VSDraw1->scaleWidth(), 720);
    std::vector<double> ticks;
    for (const DrawShape& s : form->graph().VSDraw1->displayList()) {
        if (s.kind == DrawShape::Kind::Line &&
            s.y1 == 0.02 * form->graph().VSDraw1->scaleHeight()) {
            ticks.push_back(s.x1);
        }
    }
    EXPECT_EQ(ticks, std::vector<double>{407}) << "the sample's position, the stored window "
                                                  "start and the rest shortfall";
    // A disabled box draws no mark. The curves start at the rest shortfall, so 10:03:20 lies at
    // position 207 and the end of walk minute 3 at 27 + 360.
    EXPECT_EQ(markCentres(form->graph().VSDraw1), std::vector<double>{387});

    // Measuring on after the planned test, comments get no tick.
    g_After_Test_Phase = 1;
    Module1::Trend_Graph_Draw();
    form->graph().All_Spn_6mw_Show();
    for (const DrawShape& s : form->graph().VSDraw1->displayList()) {
        EXPECT_FALSE(s.kind == DrawShape::Kind::Line &&
                     s.y1 == 0.02 * form->graph().VSDraw1->scaleHeight() && s.x1 == 407);
    }
}

}  // namespace
