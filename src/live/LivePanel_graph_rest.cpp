/*
 * Records the rests a patient takes during the walk and prepares them for the live graphs. A
 * button press goes through Blu_Break_Haba_Set into the rest globals. Blu_Break_Show later gathers
 * these and the window settings, lets restOverlay work out bars and markers, and draws the marker
 * lines itself. The bars are only stored in g_Break_Start_Pos and g_Break_End_Pos, so they appear
 * when the graph frame is next drawn.
 */
#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/RestOverlay.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "platform/Beep.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
namespace {

// Filled by position, so the order of the globals must match the members of RestTable. Recording
// and display both build their table here and therefore work on the same rests.
live::RestTable restTable() {
    return {g_Rest_Marker_Count, g_Rest_Marker_Start, g_Rest_Marker_End, g_Rest_Edge,
            g_Rest_Draw_Count};
}

// Changes the pen colour but not the width, which the caller sets for the whole group of markers.
void markerLine(platform::VSDraw& graph, const QString& colour, double x) {
    graph.setPenColor(live::paletteColour(colour));
    graph.drawLine(x, graph.scaleHeight(), x, 0);
}

}  // namespace

namespace live {

// A press of the rest button: the live sample counter becomes the start or the end of a rest.
void LivePanel::Blu_Break_Haba_Set() {
    // A press that cannot be recorded is answered with a beep; the pointer is reset in either
    // case.
    if (!live::recordRestEdge(restTable(), g_Live_Sample_No)) {
        platform::Beep();
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// The rests of the walk over the live graph: the marked SpO2 copy, the rest-bar positions the
// frame fills, and the walk-stop and recovery marker lines.
void LivePanel::Blu_Break_Show() {
    // Returns before anything is cleared, so the bar positions from an earlier call stay as they
    // are.
    if (g_Walk_Stop_Disabled == 1 || g_Run_Mode == 2) {
        return;
    }
    g_Break_Start_Pos.fill(0);
    g_Break_End_Pos.fill(0);
    live::RestOverlaySettings settings;
    settings.windowFirst = g_Window_First;
    settings.windowSamples = g_Window_Samples;
    settings.sampleCount = g_Sample_Count;
    settings.preRestShortfall = g_Pre_Rest_Shortfall;
    settings.sampleInterval = g_Sample_Interval;
    settings.rangeState = g_Range_State;
    settings.rangeEndSample = g_Range_End_Sample;
    settings.dataInvalid = g_Data_File_Invalid == 1;
    settings.preMinutes = g_Pre_Rest_Minutes;
    settings.walkMinutes = g_Walk_Minutes;
    settings.postMinutes = g_Post_Rest_Minutes;
    settings.walkStopSample = g_Walk_Stop_Sample;
    settings.showRecoveryMarkers = g_Show_Recovery_Markers == 1;
    settings.spo2RecoveryIndex = g_Spo2_Recovery_Index;
    settings.pulseRecoveryIndex = g_Pulse_Recovery_Index;
    const live::RestOverlay overlay = live::restOverlay(
        g_Sample_Spo2.asVector(), g_Sample_Time.asVector(), g_Sample_Pulse.asVector(), restTable(),
        g_Sample_Spo2_Marked.asWritableVector(), settings);
    // Runs ahead of the marker lines, which look up their colours in the g_Graph_Color globals.
    Module1::Graph_Colour_Set();
    g_Break_Start_Pos = overlay.barStart;
    g_Break_End_Pos = overlay.barEnd;
    if (overlay.walked) {
        f.VSDraw1()->setPenWidth(overlay.markerWidth);
        f.VSDraw2()->setPenWidth(overlay.markerWidth);
    }
    // A walk stop concerns both graphs, while a recovery marker goes to the graph of its own
    // signal.
    for (const live::MarkerLine& marker : overlay.markers) {
        switch (marker.kind) {
            case live::MarkerLine::Kind::WalkStop:
                markerLine(*f.VSDraw1(), g_Graph_Color_04, marker.x);
                markerLine(*f.VSDraw2(), g_Graph_Color_04, marker.x);
                break;
            case live::MarkerLine::Kind::Spo2Recovery:
                markerLine(*f.VSDraw1(), g_Graph_Color_06, marker.x);
                break;
            case live::MarkerLine::Kind::PulseRecovery:
                markerLine(*f.VSDraw2(), g_Graph_Color_06, marker.x);
                break;
        }
    }
    // Uses the same condition as the widening above, so the marker width does not leak into later
    // drawing.
    if (overlay.walked) {
        f.VSDraw1()->setPenWidth(0);
        f.VSDraw2()->setPenWidth(0);
    }
    f.VSDraw1()->setAction(platform::Drawing::EndDrawing);
    f.VSDraw2()->setAction(platform::Drawing::EndDrawing);
}

}  // namespace live
