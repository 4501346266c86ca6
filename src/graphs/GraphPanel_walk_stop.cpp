/*
 * Runs the marking of a walk stop as a two-state button whose caption holds the state. Starting
 * tints the graphs and disables controls that would interfere with the marking; ending restores
 * the look and then either rebuilds the window around the stop or analyses the test and redraws.
 * Walk_Stop_Reset drops the stop altogether. All paths share g_Walk_Stop_Sample, where 0 means no
 * stop, and g_Orig_Copied, which is 1 while a copy of the original series can be put back.
 */
#include <algorithm>

#include "analysis/Module1_Analysis.h"
#include "analysis/ShownWindowCut.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/LivePageView.h"
#include "graphs/Module1_TrendGraph.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

// Red is in the low byte of these colours: 255 is pure red and 0xC0E0FF a pale orange.
constexpr std::uint32_t kWalkStopRed = 255;
constexpr std::uint32_t kWalkStopTint = 0xC0E0FF;
using shell::skipOnFailure;

}  // namespace

// The walk-stop marker: "作 成" starts placing the stop on the graphs, any other caption ends it
// and, when the walk area ends at the stop, cuts the window again around it.
void graphs::GraphPanel::SSCommand7_Click() {
    // No stop can be placed in the full-span view or in an empty window, so the click only beeps.
    if (g_Full_Span_View == 1 || g_Window_Samples == 0) {
        platform::Beep();
        return;
    }
    // Blanks around the caption are ignored, but the one inside it counts; changing this text
    // means changing it wherever the caption is set.
    if (store::trimBlanks(SSCommand7->caption()) == QStringLiteral("作 成")) {
        Walk_Stop_Marking_Start();
        return;
    }
    Walk_Stop_Marking_End();
}

void graphs::GraphPanel::Walk_Stop_Marking_Start() {
    skipOnFailure([&] {
        SSCommand7->setCaption(QStringLiteral("設 定"));
        SSCommand7->setForeColor(kWalkStopRed);
    });
    Marker_Graphs_Tint(kWalkStopTint);
    for (QWidget* control : std::initializer_list<QWidget*>{
             &f.SSCommand6()[0], Command6, SSCommand11, &f.SSPanel6()[3], f.live().SSCommand2(),
             f.Frame27(), SSCommand4}) {
        skipOnFailure([&] { control->setEnabled(false); });
    }
    skipOnFailure([&] { SSCommand5[2].setVisible(true); });
}

void graphs::GraphPanel::Walk_Stop_Marking_End() {
    skipOnFailure([&] {
        SSCommand7->setCaption(QStringLiteral("作 成"));
        SSCommand7->setForeColor(platform::syscolor::kButtonText);
    });
    Marker_Graphs_Tint(platform::colour::kWhite);
    for (QWidget* control : std::initializer_list<QWidget*>{
             &f.SSCommand6()[0], Command6, SSCommand11, &f.SSPanel6()[3], SSCommand4}) {
        skipOnFailure([&] { control->setEnabled(true); });
    }
    skipOnFailure([&] { SSCommand5[2].setVisible(false); });
    // An earlier fill is taken out of the series before the graphs are redrawn, so that they show
    // the original samples.
    if (g_Walk_Stop_Mode == 1 && g_Orig_Copied == 1) {
        skipOnFailure(Module1::Walk_Stop_Fill_Undo);
        skipOnFailure(Module1::Trend_Graph_Draw);
        skipOnFailure(Module1::Borg_Graph_Draw);
        skipOnFailure(Module1::Trend_Marker_Draw);
    }
    // With a stop placed in this mode, the rebuild takes the place of the analysis and redrawing
    // below.
    if (g_Walk_Stop_Mode == 1 && g_Walk_Stop_Sample != 0) {
        skipOnFailure([&] { f.Walk_Window_Rebuild(); });
        return;
    }
    skipOnFailure(Module1::Walk_Test_Analysis);
    skipOnFailure(Module1::Trend_Graph_Draw);
    skipOnFailure(Module1::Borg_Graph_Draw);
    skipOnFailure(Module1::Trend_Marker_Draw);
    skipOnFailure(Module1::Borg_Graph_Draw);
}

// Removes the walk stop and ends its marking; the series lose any fill made for it.
void graphs::GraphPanel::Walk_Stop_Reset() {
    SSCommand7->setCaption(QStringLiteral("作 成"));
    SSCommand7->setForeColor(platform::syscolor::kButtonText);
    SSCommand5[2].setVisible(false);
    for (QWidget* control : std::initializer_list<QWidget*>{Command6, SSCommand11, SSCommand4}) {
        control->setEnabled(true);
    }
    Marker_Graphs_Tint(platform::colour::kWhite);
    // Cleared before the drawing and analysis below, so that they run without a stop.
    g_Walk_Stop_Sample = 0;
    f.Label42()[1].setVisible(false);
    if (g_Orig_Copied == 1) {
        // The larger count covers both the recording and the window: 900 samples in a window of
        // 1200 restore 1200.
        analysis::restoreShownSeries(std::max(g_Sample_Count, g_Window_Samples));
    }
    Module1::Trend_Graph_Draw();
    Module1::Walk_Test_Analysis();
    Module1::Trend_Marker_Draw();
    Module1::Walk_Window_Make();
    Module1::Borg_Graph_Draw();
    f.SSPanel6()[3].setEnabled(true);
}
