/*
 * Rebuilds the walk-test window of a test opened on its saved graph. The saved start caption is
 * turned into a time, Test_File_Load restores the test's state, and the phase lengths and the
 * first sample are then settled from globals and record. Only after that can Walk_Window_Make
 * build the window, which the analysis and the drawings use. The steps hand their results on
 * through globals, so their order matters. On a false result Row_Open_Restore returns without
 * opening the pages.
 */
#include <optional>

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/FieldNumbers.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "common/WalkWindowCut.h"
#include "graphs/GraphPanel.h"
#include "graphs/GraphPick.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/TrendPlot.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_RefDistance.h"
#include "mainwindow/Module1_TestLoad.h"
#include "mainwindow/OpenWalkClock.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using shell::skipOnFailure;
using store::trimBlanks;

namespace {

// The clock time of the window's first sample plus the pre-walk rest; empty when the first
// sample lies outside the series.
QString openWindowRestEnd() {
    // The test for a negative index comes before the cast, which would turn it into a huge number.
    // With 100 samples, index 99 is the last that gives a time and 100 gives an empty text.
    if (g_Window_First < 0 || std::size_t(g_Window_First) >= g_Sample_Time.size()) {
        return {};
    }
    return openwalk::walkStartAfterRest(g_Sample_Time[std::size_t(g_Window_First)],
                                        g_Pre_Rest_Minutes);
}

// Blanks or a text that is no whole number count as 0 minutes, so a phase without a length gets no
// steps.
int openWindowMinutes(const QString& minutes) {
    return mainwindow::wholeNumber16(trimBlanks(minutes)).value_or(0);
}

}  // namespace

namespace mainwindow {

// The saved-graph path: the walk start, the test's own phases and window, the analysis and the
// graphs. False when the window cannot be built; the opening then ends with the plain trend.
bool TestOpening::Open_Walk_Window() {
    const QString savedCaption = trimBlanks(Test_Record.Walk_Start_Text);
    g_RT_Walk_Start_Time = savedCaption;
    f.Label50[45].setCaption(savedCaption);
    Test_Record.Walk_Start_Text = savedCaption;
    // An empty caption leaves the start empty, which lets the end of the rest fill it further
    // down.
    g_Walk_Start_Time =
        savedCaption.isEmpty() ? QString() : analysis::walkStartTimeFromCaption(savedCaption);

    // Needed here for the remaining walk time. It is worked out once more after Test_File_Load,
    // which restores the test's state in between.
    g_Walk_Steps = openWindowMinutes(g_Walk_Minutes);
    g_Walk_Remaining_Time =
        openwalk::remainingWalkTime(g_Walk_Steps, trimBlanks(Test_Record.RT_Stop_After_Walk_Start));

    f.SSCommand6[4].setCaption(QStringLiteral("歩行テスト グラフ"));
    g_Live_Start_Flag = Test_Record.Live_Start_Flag;
    g_Test_Date =
        trimBlanks(f.history().vsFlexGrid2->textMatrix(f.history().vsFlexGrid2->row(), 10));
    g_Walk_Graph_Made = 1;
    f.graph().SSCommand4->setEnabled(true);
    f.graph().SSCommand7->setEnabled(true);
    f.Label65[0].setEnabled(true);
    g_Past_Test_State = 0;
    g_Graph_Kind = 0;
    skipOnFailure([] { Module1::Test_File_Load(); });
    if (!trimBlanks(g_Walk_Start_Time_Text).isEmpty()) {
        g_RT_Capture_Source = 2;
    }
    if (g_Show_Ref_Distance == 0) {
        f.Frame46[0].setCaption(QStringLiteral(" 歩行距離( m )"));
        f.testData().Label40[2].setCaption(QString());
        f.testData().Label40[3].setCaption(QString());
    } else {
        f.testData().Label40[2].setVisible(true);
        f.testData().Label40[3].setVisible(true);
    }
    skipOnFailure([] { Module1::Yosoku_Walk_distance(); });

    g_Pre_Rest_Step = g_Walk_Step = g_Post_Rest_Step = 1;
    g_Pre_Rest_Steps = openWindowMinutes(g_Pre_Rest_Minutes);
    g_Walk_Steps = openWindowMinutes(g_Walk_Minutes);
    g_Post_Rest_Steps = openWindowMinutes(g_Post_Rest_Minutes);
    // Keeps the first sample as the load left it, before the fallback below. With g_Window_First
    // at 0 and 120 in the record, this stays 0 while g_Window_First becomes 120.
    g_Opened_Window_First = g_Window_First;
    // A kept shortfall replaces the current one only when it is not 0.
    if (g_Pre_Rest_Shortfall_Keep != 0) {
        g_Pre_Rest_Shortfall = g_Pre_Rest_Shortfall_Keep;
    }
    g_RT_Walk_Start_Time = trimBlanks(g_RT_Walk_Start_Time);
    f.Label46[14].setCaption(g_RT_Walk_Start_Time);
    if (g_Window_First == 0) {
        g_Window_First = Test_Record.Window_First;
    }

    f.Label50[45].setVisible(false);
    // Read after the fallback above, because it looks up the clock time of the window's first
    // sample.
    const QString restEnd = openWindowRestEnd();
    // The saved start caption has priority; the end of the pre-walk rest is shown only when the
    // test has none.
    f.Label50[45].setCaption(
        graphs::walkStartCaption(g_RT_Walk_Start_Time.isEmpty() ? restEnd : g_RT_Walk_Start_Time));
    f.Label50[45].setVisible(true);
    f.Label46[14].setCaption(g_Walk_Start_Time);
    const QString start = trimBlanks(g_Walk_Start_Time);
    // A start of "::" holds separators without digits and counts as missing, like an empty one. If
    // the end of the rest is unknown too, the start stays as it is, so an empty text never
    // replaces it.
    if ((start.isEmpty() || start == QLatin1String("::")) && !restEnd.isEmpty()) {
        g_Walk_Start_Time = restEnd;
    }
    g_Borg_Prompt_Minutes.fill(0);

    skipOnFailure([] { Module1::Walk_Window_Make(); });
    // Walk_Window_Make reports a window it gave up through this flag. It is put back to 0 at once,
    // so that it does not end the next opening, and the list and the pointer are released because
    // this path stops here.
    if (g_Window_Abandoned == 1) {
        g_Window_Abandoned = 0;
        f.history().vsFlexGrid2->setEnabled(true);
        f.setMousePointer(platform::Form::DefaultPointer);
        return false;
    }
    skipOnFailure([] { Module1::Walk_Test_Analysis(); });
    skipOnFailure([] { Module1::Trend_Graph_Draw(); });
    skipOnFailure([] { Module1::Borg_Graph_Draw(); });
    skipOnFailure([] { Module1::Trend_Marker_Draw(); });
    skipOnFailure([] { Module1::Borg_Graph_Draw(); });
    // Uses the three phase lengths and the interval of the restored test, so it has to follow the
    // load.
    Protocol_Samples = graphs::protocolSamples(g_Pre_Rest_Minutes, g_Walk_Minutes,
                                               g_Post_Rest_Minutes, g_Sample_Interval);
    return true;
}

}  // namespace mainwindow
