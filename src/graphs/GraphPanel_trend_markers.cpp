/*
 * Draws the event markers of the shown test over the two trend graphs. Trend_Marker_Draw computes
 * a marker pass from the shown data, publishes the break positions and the walk-stop extent in
 * globals, and then hands the pass to drawTrendMarkers. That method draws any pass it is given, so
 * another view can supply its own input without touching those globals.
 */
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/ShownMarkerInput.h"
#include "graphs/TrendMarkerPass.h"
#include "platform/Clock.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"

using shell::skipOnFailure;

namespace {

// A line over the whole height of the graph.
void markerLine(platform::VSDraw& graph, double x) {
    graph.drawLine(x, graph.scaleHeight(), x, 0);
}

// Walk stops go on both graphs, comments and SpO2 recovery on the SpO2 graph only, and pulse
// recovery on the pulse graph only.
void markerDraw(graphs::GraphPanel& g, const graphs::TrendMarker& marker) {
    platform::VSDraw& spo2 = *g.VSDraw1;
    platform::VSDraw& pulse = *g.VSDraw2;
    switch (marker.kind) {
        case graphs::MarkerKind::WalkStop:
            for (platform::VSDraw* graph : {&spo2, &pulse}) {
                graph->setPenColor(live::paletteColour(g_Graph_Color_04));
                markerLine(*graph, marker.x);
            }
            break;
        case graphs::MarkerKind::Comment: {
            // A short tick hanging from the top edge, in a pen of its own.
            const double width = spo2.penWidth();
            spo2.setPenWidth(2);
            spo2.setPenColor(live::paletteColour(g_Graph_Color_08));
            // The y scale runs downwards from 0 at the top, so on a scale height of 400 the tick
            // covers 0 to 8.
            spo2.drawLine(marker.x, 0.02 * spo2.scaleHeight(), marker.x, 0);
            spo2.setPenWidth(width);
            break;
        }
        case graphs::MarkerKind::Spo2Recovery:
            spo2.setPenColor(live::paletteColour(g_Graph_Color_06));
            markerLine(spo2, marker.x);
            break;
        case graphs::MarkerKind::PulseRecovery:
            pulse.setPenColor(live::paletteColour(g_Graph_Color_06));
            markerLine(pulse, marker.x);
            break;
    }
}

}  // namespace

void graphs::GraphPanel::drawTrendMarkers(const graphs::MarkerPassResult& pass) {
    // A pass that visited no samples leaves the pens untouched.
    if (pass.samplesVisited == 0) {
        return;
    }
    skipOnFailure([this, &pass] {
        const int width = graphs::markerPenWidth(g_Pre_Rest_Minutes, g_Walk_Minutes,
                                                 g_Post_Rest_Minutes, g_Sample_Interval);
        VSDraw1->setPenWidth(width);
        VSDraw2->setPenWidth(width);
        for (const graphs::TrendMarker& marker : pass.markers) {
            markerDraw(*this, marker);
        }
        // Width 0 is what Trend_Graph_Draw sets for its frame lines, and it goes on drawing them
        // after a marker pass.
        VSDraw1->setPenWidth(0);
        VSDraw2->setPenWidth(0);
    });
}

// The walk-stop, comment and recovery markers of the shown test over both trend graphs, and the
// rest-break positions the trend drawing shades.
void graphs::GraphPanel::Trend_Marker_Draw() {
    // Runs first because the marker colours are looked up from the g_Graph_Color globals.
    skipOnFailure(Module1::Graph_Colour_Set);
    const graphs::MarkerPassResult pass = graphs::trendMarkerPass(graphs::shownMarkerInput());
    g_Break_Start_Pos = pass.breakStart;
    g_Break_End_Pos = pass.breakEnd;
    // The extent lies half a percent beyond the stop, so a stop at x 1000 gives 1005. Without a
    // stop the previous extent remains.
    if (pass.walkStopX) {
        g_Trend_X_Extent = *pass.walkStopX * 1.005;
    }

    drawTrendMarkers(pass);
    // Pending events are handled here, so other handlers may run before this method returns.
    platform::DoEvents();
}
