/*
 * Cuts the shown recording down to the window around a picked walk start and redraws the graphs on
 * it. WT_6mw_Graph collects the pick into CutInputs, has analysis::cutShownWindow work out the
 * window and then branches on the outcome, with graphCutConfirm handed over as the question for a
 * phase that is too short. Results travel through globals, so the window and the phase bands have
 * to be stored before the redraw. Each refusal after the cut goes through graphCutAbandon.
 */
#include <cmath>

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "analysis/Module1_WalkWindowBorg.h"
#include "analysis/ShownWindowCut.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/TrendGlobals.h"
#include "common/WalkWindowCut.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/GraphPick.h"
#include "graphs/Module1_TrendGraph.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

// The text colour of SSCommand11 doubles as the state of the pick: this value means that a pick is
// pending, and Graph_Make_Reset ends that by restoring the normal colour.
constexpr std::uint32_t kGraphCutPickColour = 255;

// Asks whether a phase shorter than its set minutes is acceptable. With "6" walk minutes the
// question reads "選択した測定時刻では、6 分 未満の 歩行時間" and so on. Only the answer 1 counts as consent.
bool graphCutConfirm(analysis::ShortPhase phase) {
    QString caption;
    QString minutes;
    QString what;
    switch (phase) {
        case analysis::ShortPhase::PreRest:
            caption = QStringLiteral(" 歩行開始前安静時間");
            minutes = g_Pre_Rest_Minutes;
            what = QStringLiteral(" 分 未満の 歩行開始前安静時間");
            break;
        case analysis::ShortPhase::Recovery:
            caption = QStringLiteral(" 歩行終了後安静時間");
            minutes = g_Post_Rest_Minutes;
            what = QStringLiteral(" 分 未満の 歩行終了後安静時間");
            break;
        case analysis::ShortPhase::Walk:
            caption = QStringLiteral(" 歩行時間");
            minutes = g_Walk_Minutes;
            what = QStringLiteral(" 分 未満の 歩行時間");
            break;
    }
    return storemessages::ask(
               caption,
               QStringLiteral("選択した測定時刻では、") + store::trimBlanks(minutes) + what,
               QStringLiteral("となりますがが、よろしいですか ？ ")) == 1;
}

// The flag is set before both calls, and the reset precedes the redraw so that the graph is not
// drawn with the state of the dropped creation.
void graphCutAbandon() {
    g_Window_Abandoned = 1;
    Module1::Graph_Make_Reset();
    Module1::Trend_Graph_Draw();
}

}  // namespace

// The whole recording's view places the phases by the walk's clock where it is known (a live
// test's), so a graph made again on another walk start takes that start's clock as well.
void graphs::GraphPanel::Picked_Walk_Clock() {
    // An empty clock stays empty, so a recording without a known walk clock does not gain one from
    // the pick.
    if (!store::trimBlanks(g_Walk_Start_Clock).isEmpty()) {
        g_Walk_Start_Clock = store::trimBlanks(g_Graph_Walk_Start_Time);
    }
}

// The cut around the walk start picked on the graph, in the walk-start list or from an
// RT-capture log; outside a pending pick only the closing steps run.
void graphs::GraphPanel::WT_6mw_Graph() {
    f.Frame15()->setVisible(false);
    if (SSCommand11->foreColor() != kGraphCutPickColour) {
        Module1::Walk_Window_Close(0, MUS_Down_Cut_Flag == 1);
        return;
    }
    // Cleared ahead of the cut so that values of an earlier window cannot leak into this one.
    g_Tail_Shortfall = 0;
    g_Pre_Rest_Shortfall = 0;
    g_Window_Abandoned = 0;
    if (List2->visible()) {
        Sample_List_Hide();
    }

    const qint32 position = qint32(std::nearbyint(g_Walk_Start_Sample));
    // The walk stop is filled in only for stop mode 1 with a stop sample present, and never for a
    // pick made by hand.
    const bool stopFill = g_Walk_Stop_Mode == 1 && Pick_By_Hand == 0 && g_Walk_Stop_Sample != 0;
    analysis::CutInputs in = analysis::shownCutInputs();
    in.walkStartPosition = position;
    in.sampleCount = g_Window_Samples;
    in.walkStopFill = stopFill;
    // Source 2 brings its own start time. Otherwise the time is read at the picked position, and a
    // position outside the series yields an empty text instead of an access past its end.
    in.walkStartTime = g_RT_Capture_Source == 2
                           ? g_Walk_Start_Time
                           : (position >= 0 && position < qint32(g_Plot_Time.size())
                                  ? std::as_const(g_Plot_Time)[std::size_t(position)]
                                  : QString());
    in.confirmShort = graphCutConfirm;
    const analysis::CutResult r = analysis::cutShownWindow(in);
    // The button colour is untouched here, so the pick stays pending and another start can be
    // chosen.
    if (r.outcome == analysis::CutOutcome::NoWalkStart) {
        platform::Beep();
        return;
    }
    g_Pre_Rest_Samples = r.preRestSamples;
    g_Pre_Rest_Shortfall = r.preRestShortfall;
    if (r.clearShortfallKeep) {
        g_Pre_Rest_Shortfall_Keep = 0;
    }
    // Handled before any range is stored or any control locked; only the two graphs need enabling
    // again.
    if (r.declined == analysis::ShortPhase::PreRest) {
        graphCutAbandon();
        VSDraw1->setEnabled(true);
        VSDraw2->setEnabled(true);
        return;
    }
    g_Range_Start = int(std::lround(r.rangeStart));
    g_Range_Start_Index = r.rangeStartIndex;
    // g_Range_State tells how far the cut has come: 1 with the range start known, 2 with the
    // window start found as well, and 0 once the graph is drawn.
    g_Range_State = 1;
    shell::skipOnFailure([&] { Label19[1].setVisible(false); });
    f.lockCutControls(true);
    if (r.outcome == analysis::CutOutcome::NoWindowStart) {
        platform::Beep();
        return;
    }
    g_Range_State = 2;
    g_Stop_Fill_Done = r.walkStop ? 1 : 0;
    analysis::keepWalkStopFill(r);
    // A declined pre-rest has already returned above, so this is about a later phase.
    if (r.outcome == analysis::CutOutcome::Declined) {
        graphCutAbandon();
        return;
    }
    if (r.outcome == analysis::CutOutcome::Refused) {
        storemessages::notify(QStringLiteral(" 警告"),
                              QStringLiteral("歩行前安静時間幅より 全データ測定時間幅 "
                                             "が小さいため、グラフ作成ができません。"));
        graphCutAbandon();
        return;
    }

    g_Window_Pad_Kind = r.padKind;
    f.window().setMousePointer(platform::Form::Hourglass);
    analysis::keepCutWindow(r);

    f.Label50()[45].setVisible(true);
    f.Label50()[45].setCaption(
        graphs::walkStartCaption(g_RT_Capture_Source == 2 ? store::trimBlanks(g_RT_Walk_Start_Time)
                                                          : g_Graph_Walk_Start_Time));
    f.Label42()[1].setVisible(g_Walk_Stop_Sample != 0);
    if (g_Walk_Stop_Sample != 0) {
        f.Label42()[1].setCaption(store::trimBlanks(Test_Record.Walk_Stop_Text));
    }
    f.Label42()[0].setVisible(false);

    shell::skipOnFailure(Module1::MinMax_Header_Show);
    shell::skipOnFailure(Module1::Time_Axis_Labels);
    // Band edges are positions inside the window. With 600 samples, 60 before and 60 after the
    // walk and a tail shortfall of 12, the walk runs from 60 to 528 and the recovery ends at 588.
    g_Band_Walk_Start = g_Pre_Rest_Samples;
    g_Band_Rest_Start = 0;
    g_Band_Walk_End = g_Window_Samples - g_Post_Rest_Samples - g_Tail_Shortfall;
    g_Band_Rest_End = g_Window_Samples - g_Tail_Shortfall;
    g_Walk_Graph_Made = 1;
    // The page code changes first, so the tab update and the redraw already find the new page.
    f.Tab_Item_Code() = QStringLiteral("1001");
    shell::skipOnFailure([this] { f.Tab_Koumoku_On_Off(); });
    Module1::Trend_Graph_Draw();
    g_Range_State = 0;
    Command6->setEnabled(true);
    f.lockCutControls(false);
    g_Saved_Window_First = g_Window_First;
    g_Saved_Window_Samples = g_Window_Samples;
    Module1::Walk_Window_Close(0, MUS_Down_Cut_Flag == 1);
}
