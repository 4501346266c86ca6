/*
 * Marks the phase boundaries of the shown window on both trend graphs, then passes the per-minute
 * marks to drawBorgOverlay with the style of this view. The layout comes from shownBorgLayout;
 * when there is none, the marks are left out but the captions and the saved window limits are
 * still set.
 */
#include <optional>

#include "common/LiveGlobals.h"
#include "common/Module1_Palette.h"
#include "common/TrendGlobals.h"
#include "graphs/BorgOverlay.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr std::uint32_t kBorgGraphPhaseLine = 0x808080;

// The zero-length line sets the point from which lineTo runs to the full scale height, and the
// last call puts that point back at the origin.
void borgGraphPhaseLine(graphs::GraphPanel& g, double x) {
    for (platform::VSDraw* graph : {g.VSDraw1, g.VSDraw2}) {
        graph->setPenColor(kBorgGraphPhaseLine);
        graph->drawLine(x, 0, x, 0);
        graph->lineTo(x, graph->scaleHeight());
        graph->drawLine(0, 0, 0, 0);
    }
}

}  // namespace

// The walk-test view's Borg overlay: the walk-start and walk-end lines, the state captions of
// the graph buttons, and the per-minute marks with their minute lines and prompt ticks.
void graphs::GraphPanel::Borg_Graph_Draw() {
    Module1::Graph_Colour_Set();
    const std::optional<analysis::BorgLayout> layout = graphs::shownBorgLayout();
    // While g_Past_List_Redraw is 1, the band limits keep their earlier values and no phase lines
    // are drawn.
    if (g_Past_List_Redraw != 1) {
        g_Band_Walk_Start = g_Pre_Rest_Samples;
        g_Band_Rest_Start = 0;
        borgGraphPhaseLine(*this, g_Pre_Rest_Samples);
        // The missing tail samples are taken off both ends: with 600 samples, 60 of post rest and
        // a shortfall of 10, the walk ends at 530 and the rest at 590.
        g_Band_Walk_End = g_Window_Samples - g_Post_Rest_Samples - g_Tail_Shortfall;
        g_Band_Rest_End = g_Window_Samples - g_Tail_Shortfall;
        borgGraphPhaseLine(*this, g_Band_Walk_End);
    }
    SSCommand11->setCaption(QStringLiteral("作 成"));
    if (g_Auto_Scale == 1) {
        f.SSCommand6()[0].setCaption(QStringLiteral("自動 スケール"));
    }
    g_Saved_Window_Samples = g_Window_Samples;
    g_Saved_Window_First = g_Window_First;
    if (layout) {
        drawBorgOverlay(*layout, {.lines = graphs::BorgMinuteLines::BeforeEachMark,
                                  .promptTicks = true,
                                  .curveNeedsEnabledBox = true,
                                  .chestOutline = platform::syscolor::kWindowText,
                                  .walkStopRule = true});
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
    VSDraw2->setPenWidth(0);
}
