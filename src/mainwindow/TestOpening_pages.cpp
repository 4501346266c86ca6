#include <QDate>

#include "analysis/AnalysisGlobals.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/LapGlobals.h"
#include "graphs/Module1_LapPage.h"
#include "graphs/TrendPlot.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/Clock.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using shell::skipOnFailure;

namespace {

constexpr std::uint32_t kOpenPagesChosen = 0x8080FF;
const int kOpenPagesEvaluationFrames[] = {7, 21, 11, 12};

// The evaluation pages of the comparison, distance and area graphs; a page not built is passed.
void openPagesFrames(platform::ControlArray<platform::Frame>& frames, bool on) {
    for (const int i : kOpenPagesEvaluationFrames) {
        if (platform::Frame* frame = frames.at(i)) {
            frame->setEnabled(on);
        }
    }
}

int openPagesProtocol(int fallback) {
    const int samples = graphs::protocolSamples(g_Pre_Rest_Minutes, g_Walk_Minutes,
                                                g_Post_Rest_Minutes, g_Sample_Interval);
    return samples == 0 ? fallback : samples;
}

}  // namespace

namespace mainwindow {

// The last stage of an opening: the chosen path finished, the per-minute Borg boxes of the
// protocol opened, the page shown and the one-shot that settles the span view started.
void TestOpening::Open_Pages(bool savedGraph) {
    if (savedGraph) {
        openPagesFrames(f.evaluation().Frame45, true);
        f.SSTab1->setTab(1);
    } else {
        Open_Plain_Path();
    }
    const int row = f.history().vsFlexGrid2->row();
    f.Label46[19].setCaption(QStringLiteral("検査履歴 ファイル番号 = ") + QLatin1Char(' ') +
                             QString::number(row));
    f.SSFrame2->setEnabled(true);
    f.SSCommand6[4].setEnabled(g_Sample_Count > openPagesProtocol(Protocol_Samples));
    switch (g_Baseline_Method) {
        case 0:
            f.Label46[5].setCaption(QStringLiteral("[ 歩行開始 直前値 ]"));
            break;
        case 1:
            f.Label46[5].setCaption(QStringLiteral("[ 平均値 ]"));
            break;
        case 2:
            f.Label46[5].setCaption(QStringLiteral("[ SpO2のMax値 PRのMin値 ]"));
            break;
        default:
            break;
    }
    // Only the first run, while the test is being opened, fills the lap page's average and
    // standard speeds; the picker then takes the longest lap it found.
    g_Lap_Calc_On_Open = 1;
    skipOnFailure(Module1::Lap_Speed_Analysis);
    g_Lap_Calc_On_Open = 0;
    skipOnFailure(Module1::Lap_Axis_Set);
    skipOnFailure(Module1::Lap_Speed_Analysis);
    // A distance the laps filled in is no change of the opened test.
    g_Saved_Test_Fields.Text9[3] = store::trimBlanks(f.testData().Text9[3].text());
    Test_Record.Walk_Distance = g_Saved_Test_Fields.Text9[3];
    f.evaluation().Open_Evaluation_Graphs();
    skipOnFailure([this] { f.Borg_Table_For_Protocol(); });
    // The window catches up inside the opening; no wait loop, so no pause.
    platform::YieldEvents();
    platform::YieldEvents();
    Open_Final_Page();
}

void TestOpening::Open_Plain_Path() {
    Protocol_Samples = openPagesProtocol(Protocol_Samples);
    if (g_Long_Rec_Entry != 1) {
        f.Tab_Item_Code = QStringLiteral("1011");
        skipOnFailure([this] { f.Tab_Koumoku_On_Off(); });
    } else {
        f.Tab_Item_Code = QStringLiteral("0101");
        skipOnFailure([this] { f.Tab_Koumoku_On_Off(); });
        for (const int tab : {0, 1, 2, 3, 4, 5, 7}) {
            if (tab >= f.evaluation().SSTab2->tabs()) {
                continue;
            }
            g_Tab_Click_Skip = 1;
            f.evaluation().SSTab2->setTab(tab);
            f.evaluation().SSTab2->setTabCaption(tab, QString(30, QLatin1Char(' ')));
        }
        g_Tab_Click_Skip = 1;
        f.evaluation().SSTab2->setTab(6);
        f.evaluation().SSTab2->setTabCaption(6, QStringLiteral("    SAS データ評価     "));
    }
    g_Walk_Graph_Made = 0;
    // Without its window the test still holds its walk start and Borg scale, which a save of it
    // writes back.
    f.Label50[45].setCaption(store::trimBlanks(Test_Record.Walk_Start_Text));
    g_Borg_Scale_Max = Test_Record.Borg_Scale_Max;
    openPagesFrames(f.evaluation().Frame45, false);
    g_Test_Date = platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
    g_Past_Test_State = 0;
    if (g_Graph_Saved == 0) {
        f.graph().SSCommand4->setEnabled(false);
        f.graph().SSCommand7->setEnabled(false);
    }
    g_Graph_Saved = 0;
    f.Label65[0].setEnabled(false);
    g_List_Col = 0;
}

void TestOpening::Open_Final_Page() {
    g_Suppress_Events = 1;
    if (g_Long_Rec_Entry == 1) {
        f.SSTab1->setTab(1);
        f.SSTab1->setTab(0);
        Open_Page_Mark(0);
        g_Help_Sub_Page = 2;
        f.evaluation().SSTab2->setTab(6);
        f.evaluation().SSTab2->setTabCaption(6, QStringLiteral("    SAS データ評価     "));
    } else {
        f.SSTab1->setTab(1);
        Open_Page_Mark(1);
        g_Help_Sub_Page = 1;
    }
    g_Tab_Click_Skip = 1;
    f.SSTab3->setTab(g_Walk_Graph_Made == 1 ? 0 : 1);
    g_Tab_Click_Skip = 0;
    g_Suppress_Events = 0;
    f.history().vsFlexGrid2->setEnabled(true);
    if (g_Walk_Graph_Made == 0) {
        f.SSCommand6[4].setEnabled(false);
    }
    // Hiding and showing a shown graph again only repaints it; the repaint alone spares the
    // pointer's round trips to the display server.
    for (platform::VSDraw* draw : {f.graph().VSDraw1, f.graph().VSDraw2, f.graph().VSDraw3}) {
        if (draw->isHidden()) {
            draw->setVisible(true);
        } else {
            draw->refresh();
        }
    }
    f.setMousePointer(platform::Form::DefaultPointer);
    f.live().Timer29->setEnabled(true);
}

// The chosen page's button is told by its text colour; the hover highlight follows it.
void TestOpening::Open_Page_Mark(int chosen) {
    for (int i = 0; i <= 3; ++i) {
        f.SSPanel10[i].setHighlight(i == chosen);
        f.SSPanel10[i].setForeColor(i == chosen ? kOpenPagesChosen : 0);
    }
}

}  // namespace mainwindow
