/*
 * Turns the merged record into the walk-test graph. The walk start is first found as a clock
 * moment, then as a sample of the recording, and only then is the test analysed and drawn. It
 * relies on Test_Record already holding the capture and on the events having been placed. The way
 * out with no walk start and the one with an abandoned window both enable the drawing surfaces
 * again, as the normal end does.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/SkipOnFailure.h"
#include "device/Form12.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "live/RtImportPanel.h"
#include "live/RtMergeWindow.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "platform/Drawing.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace live {

namespace {

constexpr int kGraphListHeightTwips = 10;

void graphSurfacesEnabled(Form2& f) {
    f.graph().VSDraw1->setEnabled(true);
    f.graph().VSDraw2->setEnabled(true);
}

// The walk-test window around the walk start, analysed and drawn; false when its setup stopped
// without a graph.
bool graphMake(Form2& f) {
    Module1::Walk_Test_Analysis();
    shell::skipOnFailure([&f] { f.graph().WT_6mw_Graph(); });
    if (g_Window_Abandoned == 1) {
        // The flag is global, so it is lowered here; left at 1 it would still read as abandoned
        // after the next setup.
        g_Window_Abandoned = 0;
        graphSurfacesEnabled(f);
        return false;
    }
    Module1::Walk_Test_Analysis();
    f.graph().SSCommand11->setForeColor(platform::syscolor::kButtonText);
    // On both branches the analysis runs again just before the markers are drawn, and the markers
    // are drawn once more after EndDrawing has been set on both surfaces.
    if (f.live().SSCommand2->enabled()) {
        shell::skipOnFailure([&f] { f.graph().Break_Data_Get(); });
        Module1::Walk_Test_Analysis();
        Module1::Trend_Marker_Draw();
    } else {
        Module1::Trend_Graph_Draw();
        shell::skipOnFailure(Module1::Borg_Graph_Draw);
        Module1::Walk_Test_Analysis();
        Module1::Trend_Marker_Draw();
    }
    f.graph().VSDraw1->setAction(platform::Drawing::EndDrawing);
    f.graph().VSDraw2->setAction(platform::Drawing::EndDrawing);
    Module1::Trend_Marker_Draw();
    return true;
}

}  // namespace

void RtImportPanel::buildGraph(const rtmerge::MatchResult& match) {
    const std::optional<rtmerge::Moment> walkStart =
        rtmerge::walkStartMoment(match.restStart, Test_Record.RT_Walk_Start_Time);
    if (!walkStart) {
        graphSurfacesEnabled(f);
        rtmergewin::resetCreation(f);
        return;
    }
    // When no point is found, g_Walk_Start_Sample keeps the value it had, and that value decides
    // the next step.
    if (const std::optional<int> point = rtmerge::walkStartPoint(
            g_Plot_Time, g_Window_Samples, match, rtmergewin::shownRecording(), *walkStart)) {
        g_Walk_Start_Sample = *point;
    }
    // A walk start of 0 skips the drawing but still reaches the control changes below. A false
    // from graphMake leaves at once, the surfaces being enabled already.
    if (g_Walk_Start_Sample != 0 && !graphMake(f)) {
        return;
    }
    f.graph().List4->setVisible(false);
    f.graph().List4->setHeightTwips(kGraphListHeightTwips);
    graphSurfacesEnabled(f);
    for (const auto& [index, option] : f.graph().Option1) {
        option->setEnabled(true);
    }
    f.Label46[7].setEnabled(true);
    if (f.graph().SSCommand11->caption().trimmed() == QStringLiteral("選 択")) {
        rtmergewin::resetCreation(f);
    }
    if (Forms::Form12_Loaded()) {
        Forms::Form12().hideForm();
    }
}

}  // namespace live
