/*
 * Fills the program's global sample arrays with a computed walk test and two computed earlier
 * ones, has the program's own analysis and graph routines draw them, and saves the screen.
 * shootComparePage goes through the launcher to the main window and leaves the drawing to a
 * callback that runs once that window shows. The data passes through globals, so order matters:
 * the shown test comes first because the earlier ones take their phase lengths from it, and each
 * earlier test is drawn before the next overwrites it.
 */
#include "CompareShot.h"

#include <cmath>

#include "LauncherItems.h"
#include "ProgramStart.h"

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/PastGraphGlobals.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "common/MainWindowGlobals.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "shell/Form11.h"
#include "store/CompareSeries.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kPastListPage = 2;
// A 3-6-3 minute test at 1 s: rest, walk, recovery.
constexpr int kCompareRest = 180;
// A sample index, equal to seconds at this interval: 180 of rest plus 360 of walk. The minute
// texts set in compareShownTest have to change together with these limits.
constexpr int kCompareWalkEnd = 540;
constexpr int kCompareSamples = 720;

// SpO2 and pulse rate of a walk test whose walk takes `drop` % and adds `rise` bpm, recovered
// `recovery` samples after the walk; a little ripple so the traces read as recorded.
std::pair<int, int> compareSample(int i, int drop, int rise, int recovery, double phase) {
    const double ripple = std::sin(i * 0.11 + phase);
    double load = 0;
    if (i > kCompareRest && i <= kCompareWalkEnd) {
        // The load climbs evenly to 1 over the first 90 samples of the walk and then holds: sample
        // 225 gives 45 / 90 = 0.5, samples 270 to 540 give 1.
        load = std::min(1.0, (i - kCompareRest) / 90.0);
    } else if (i > kCompareWalkEnd) {
        // The cast keeps the division from truncating. With a recovery of 60 the load is 0.5 at
        // sample 570 and 0 from 600 on; with 240 it is still about 0.25 at the last sample.
        load = std::max(0.0, 1.0 - double(i - kCompareWalkEnd) / recovery);
    }
    return {int(std::lround(97 - drop * load + ripple)),
            int(std::lround(72 + rise * load + 2 * ripple))};
}

void compareShownTest() {
    g_Sample_Spo2.assign(10 * kCompareSamples, 0);
    g_Sample_Pulse.assign(10 * kCompareSamples, 0);
    g_Sample_Time.assign(10 * kCompareSamples, QString());
    for (int i = 0; i < kCompareSamples; ++i) {
        const auto [spo2, pulse] = compareSample(i, 5, 35, 60, 0);
        g_Sample_Spo2[i] = spo2;
        g_Sample_Pulse[i] = pulse;
        g_Sample_Time[i] = platform::dora::Num2Time(36000 + i);
    }
    g_Sample_Spo2_Marked = g_Sample_Spo2;
    // This is the last index, 719, while g_Window_Samples and the earlier tests'
    // g_Cmp_Sample_Count take the full 720.
    g_Sample_Count = kCompareSamples - 1;
    g_Sample_Interval = 1;
    g_Window_First = 0;
    g_Window_Samples = kCompareSamples;
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("3");
    g_Data_File_Invalid = 0;
    g_Multi_Select = 1;
    g_Max_Sample_Count = 0;
}

// An earlier test, as the past-test list loads it, with a rest break in its recovery.
void comparePastTest(const char* date, int drop, int rise, int recovery, double phase) {
    // Clears what the previous earlier test left, since one record serves both in turn.
    Test_Record = {};
    Test_Record.Interval_Sec = 1;
    Test_Record.Pre_Rest_Minutes = g_Pre_Rest_Minutes;
    Test_Record.Walk_Minutes = g_Walk_Minutes;
    Test_Record.Post_Rest_Minutes = g_Post_Rest_Minutes;
    Test_Record.Test_Date = QString::fromLatin1(date);
    g_Cmp_Spo2.assign(10 * kCompareSamples, 0);
    g_Cmp_Pulse.assign(10 * kCompareSamples, 0);
    g_Cmp_Sample_Time.assign(10 * kCompareSamples, QString());
    for (int i = 0; i < kCompareSamples; ++i) {
        const auto [spo2, pulse] = compareSample(i, drop, rise, recovery, phase);
        g_Cmp_Spo2[i] = spo2;
        g_Cmp_Pulse[i] = pulse;
        g_Cmp_Sample_Time[i] = platform::dora::Num2Time(50400 + i);
    }
    g_Cmp_Spo2_Marked = g_Cmp_Spo2;
    // Only the marked copy carries the break, at samples 600 to 629; g_Cmp_Spo2 keeps its computed
    // readings there.
    for (int i = 600; i < 630; ++i) {
        g_Cmp_Spo2_Marked[i] = 355;
    }
    g_Cmp_Window_First = 0;
    g_Cmp_Sample_Count = kCompareSamples;
    g_Cmp_Start_Date = g_Cmp_End_Date = Test_Record.Test_Date;
    g_Cmp_Start_Time = g_Cmp_Sample_Time[0];
    g_Cmp_End_Time = g_Cmp_Sample_Time[kCompareSamples - 1];
    g_Cmp_Walk_Stop_Sample = 0;
}

void compareDraw(Form2& main) {
    compareShownTest();
    main.graph().Label2->setCaption(QStringLiteral("100"));
    main.graph().Label1->setCaption(QStringLiteral("80"));
    main.graph().Label9->setCaption(QStringLiteral("150"));
    main.graph().Label10->setCaption(QStringLiteral("50"));
    Module1::Walk_Test_Analysis();
    Module1::Trend_Graph_Draw();
    Module1::Trend_Marker_Draw();
    Module1::Time_Axis_Labels();
    struct Past {
        const char* date;
        int drop, rise, recovery;
        double phase;
    };
    const Past pasts[] = {{"2024/02/01", 9, 45, 150, 1.0}, {"2023/11/01", 12, 50, 240, 2.0}};
    // k counts from 1 for g_Cmp_Load_Index, so the table is read at k - 1. The g_Cmp_ globals hold
    // one test at a time, which is why filling, analysis and drawing share one pass.
    for (int k = 1; k <= 2; ++k) {
        const Past& p = pasts[k - 1];
        comparePastTest(p.date, p.drop, p.rise, p.recovery, p.phase);
        g_Cmp_Load_Index = k;
        g_Cmp_Graph_Black = 1;
        g_Past_Test_State = 1;
        main.graph().Compare_Auto_GF2();
        g_Cmp_Samples_Copy = g_Cmp_Sample_Count;
        main.compare().Compare_6mw_Analysis();
        main.graph().WT_Make_Graph2();
        main.graph().Standard_Line();
        main.graph().Compare_Break_Show();
        Module1::Trend_Marker_Draw();
        main.graph().VSDraw1->setAction(platform::Drawing::EndDrawing);
        main.graph().VSDraw2->setAction(platform::Drawing::EndDrawing);
    }
    main.graph().GF_Dsp_Copy();
}

}  // namespace

// A page name other than "comparepanel" gives the graph page. The result is true only if the
// callback has saved the picture by the time the last launcher click returns, so the callback is
// set up before that click.
bool shootComparePage(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(windowshot::kPageOneToPageTwo);
    Form2& main = Forms::Form2();
    const bool panel = page == QStringLiteral("comparepanel");
    // The page stays open through the resize of a window fitted to a small screen only while a
    // file is chosen; the test shown below is that file.
    main.Label59[7].setCaption(QStringLiteral("sample.KPF"));
    if (panel) {
        // The evaluation pages open only on a loaded test.
        g_Test_File_Loaded = 1;
        main.testData().Check_Set();
    }
    bool saved = false;
    windowshot::whenShown(main, [&] {
        compareDraw(main);
        if (panel) {
            main.evaluation().SSTab2->setTab(kPastListPage);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(panel ? windowshot::kEvaluationPageItem : windowshot::kGraphPageItem);
    return saved;
}
