/*
 * Cuts the walk window out of the shown recording and brings the main window in line with it. The
 * globals are gathered into CutInputs, cutShownWindow decides, and its outcome sets how far the
 * method goes: it may stop early, refuse with a message, or keep the cut and refresh the extremes,
 * time axis, bands and Borg boxes. Walk start and stop must be set beforehand.
 */
#include <cmath>

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "analysis/Module1_WalkWindowBorg.h"
#include "analysis/ShownWindowCut.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/TrendGlobals.h"
#include "common/WalkWindowCut.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ShownAnalysis.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// The flag goes up before the reset and the redraw, so both run with the window already marked as
// abandoned.
void windowCutRefusal() {
    storemessages::notify(
        QStringLiteral(" 警告"),
        QStringLiteral(
            "歩行前安静時間幅より データ測定時間幅 が小さいため、グラフ作成ができません。"));
    g_Window_Abandoned = 1;
    Module1::Graph_Make_Reset();
    Module1::Trend_Graph_Draw();
}

}  // namespace

void Module1::Walk_Window_Make() {
    Forms::Form2().shownAnalysis().Walk_Window_Make();
}

namespace mainwindow {

void ShownAnalysis::Walk_Window_Make() {
    if (g_Sample_Count == 0) {
        platform::Beep();
    }
    analysis::CutInputs in = analysis::shownCutInputs();
    in.walkStartTime = g_Walk_Start_Time;
    in.sampleCount = g_Sample_Count;
    in.padKind = g_Window_Pad_Kind;
    // A stop fill is asked for only when the stop mode is 1 and a stop sample is known; sample 0
    // counts as none.
    in.walkStopFill = g_Walk_Stop_Mode == 1 && g_Walk_Stop_Sample != 0;
    const analysis::CutResult r = analysis::cutShownWindow(in);
    // Stored before the outcome is looked at, so the window length changes even when no walk start
    // was found.
    g_Window_Samples = r.windowSamples;
    if (r.outcome == analysis::CutOutcome::NoWalkStart) {
        return;
    }

    g_Walk_Start_Sample = r.walkStartSample;
    f.Frame15->setVisible(false);
    g_Tail_Shortfall = 0;
    g_Window_Abandoned = 0;
    f.graph().Sample_List_Close();
    g_Pre_Rest_Samples = r.preRestSamples;
    g_Pre_Rest_Shortfall = r.preRestShortfall;
    if (r.clearShortfallKeep) {
        g_Pre_Rest_Shortfall_Keep = 0;
    }
    g_Window_Pad_Kind = r.padKind;
    g_Range_Start = int(std::lround(r.rangeStart));
    g_Range_Start_Index = r.rangeStartIndex;
    g_Range_State = 1;
    shell::skipOnFailure([&] { f.graph().Label19[1].setVisible(false); });
    // The controls are released further down only after a completed cut; the early returns below
    // do not reach that call.
    lockCutControls(true);
    if (r.outcome == analysis::CutOutcome::NoWindowStart) {
        platform::Beep();
        return;
    }
    // The range state follows the progress: 1 while the window start is open, 2 once it is found,
    // 0 when the cut is complete.
    g_Range_State = 2;
    analysis::keepWalkStopFill(r);
    if (r.outcome == analysis::CutOutcome::Refused) {
        windowCutRefusal();
        return;
    }

    f.setMousePointer(platform::Form::Hourglass);
    g_Range_Start = int(std::lround(r.rangeStart));
    analysis::keepCutWindow(r);

    f.Label50[45].setVisible(true);
    if (g_Walk_Stop_Sample != 0) {
        f.Label42[1].setVisible(true);
        f.Label42[1].setCaption(Test_Record.Walk_Stop_Text.trimmed());
    } else {
        f.Label42[1].setVisible(false);
    }
    f.Label42[0].setVisible(false);
    // Needs the window kept by keepCutWindow above, since it reads the window's first sample and
    // length.
    Module1::MinMax_Header_Show();
    Module1::Time_Axis_Labels();
    g_Range_State = 0;
    lockCutControls(false);
    // Saved after MinMax_Header_Show, which may replace a length of 0 by the whole series.
    g_Saved_Window_First = g_Window_First;
    g_Saved_Window_Samples = g_Window_Samples;

    // Passing false rebuilds the Borg boxes and overlay too; this call also ends the hourglass.
    Walk_Window_Close(g_Pre_Rest_Shortfall, false);
}

}  // namespace mainwindow

void Module1::Walk_Stop_Fill_Undo() {
    // Only a series whose original was copied can be restored; otherwise the call does nothing.
    if (g_Orig_Copied != 1) {
        return;
    }
    analysis::restoreShownSeries(g_Sample_Count);
}
