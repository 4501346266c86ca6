/*
 * Redraws both trend graphs and the alarm strip in one pass. Trend_Graph_Draw sizes the plot
 * arrays, scales each graph, lays down bands, markers, grid, captions and limit lines, and then
 * draws the curves over them. The FrameGraph got from scaling a graph is handed to the later
 * steps, so scaling has to come first. State that outlives a redraw sits in globals, chiefly the
 * window, the pre-rest shortfall and g_Plot_X_Built. Optional steps run inside skipOnFailure, so
 * that one failing does not keep the rest from being drawn.
 */
#include "graphs/GraphFrame.h"
#include "graphs/Module1_TrendGraph.h"

#include <cstdint>

#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/ShownTrendSeries.h"
#include "graphs/TrendGraphFrame.h"
#include "graphs/TrendPlot.h"
#include "graphs/TrendStepDraw.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

using graphs::trendframe::FrameGraph;
using platform::colour::kGrey;
using shell::skipOnFailure;

constexpr double kTrendStripHeight = 100;
constexpr int kTrendComparisonTab = 2;

live::PlotArrays trendArrays() {
    return {g_Plot_Sample_No, g_Plot_Time,     g_Plot_Spo2,  g_Plot_Pulse,
            g_Plot_Sample_X,  g_Plot_X_Sample, g_Plot_X_Time};
}

std::uint32_t trendColour(const QString& entry) {
    return live::paletteColour(entry);
}

// While past tests are loaded for comparison the window may be stretched to show the shown
// test's recovery points beside theirs.
void trendComparisonWindow(graphs::GraphFrame& f) {
    // Outside comparison loading the flag is cleared and the window length stays as it is.
    if (g_Cmp_Loading != 1) {
        g_Recovery_Past_Window = 0;
        return;
    }
    graphs::ComparisonWindowInput in;
    in.protocolSamples = graphs::protocolSamples(g_Pre_Rest_Minutes, g_Walk_Minutes,
                                                 g_Post_Rest_Minutes, g_Sample_Interval);
    in.windowFirst = g_Window_First;
    in.spo2RecoveryIndex = g_Spo2_Recovery_Index;
    in.pulseRecoveryIndex = g_Pulse_Recovery_Index;
    in.windowSamples = g_Window_Samples;
    in.maxSampleCount = g_Max_Sample_Count;
    in.multiSelect = g_Multi_Select != 0;
    in.comparisonTabShown = f.SSTab2()->tab() == kTrendComparisonTab;
    const bool past = graphs::recoveryPastWindow(in);
    if (past) {
        // `in` was filled before this call, so it still holds the earlier window length, while
        // comparisonWindow receives g_Window_Samples as it stands afterwards. Filling `in` later
        // would lose that difference.
        Module1::Sample_Count_Calc();
    }
    const graphs::ComparisonWindow out = graphs::comparisonWindow(in, g_Window_Samples);
    g_Window_Samples = out.windowSamples;
    g_Max_Sample_Count = out.maxSampleCount;
    g_Recovery_Past_Window = past ? 1 : 0;
}

// The curves and the alarm strip, replayed from the plotting steps onto the three surfaces.
void trendCurves(graphs::GraphPanel& g, const FrameGraph& spo2, const FrameGraph& pulse,
                 platform::KeptTraceValues& kept) {
    graphs::TrendPlotSettings s;
    // The full-span view starts at the first sample of the recording and ignores the window start.
    s.firstSample = g_Full_Span_View == 1 ? 0 : g_Window_First;
    s.originX = g_Pre_Rest_Shortfall;
    // The shortfall is used up by one drawing: it becomes the curve's x origin, is copied to the
    // Keep global and is then zeroed. The next Trend_Graph_Draw puts it back from there, so 30
    // gives an origin of 30 on each redraw. A zero never overwrites the kept value.
    if (g_Pre_Rest_Shortfall != 0) {
        g_Pre_Rest_Shortfall_Keep = g_Pre_Rest_Shortfall;
    }
    g_Pre_Rest_Shortfall = 0;
    s.windowSamples = g_Window_Samples;
    s.interval = g_Sample_Interval;
    s.noValidData = g_Data_File_Invalid == 1;
    s.spo2Lower = g_Spo2_Lower_Line;
    s.pulseLower = g_Pulse_Lower_Line;
    s.pulseUpper = g_Pulse_Upper_Line;
    s.spo2Height = static_cast<int>(spo2.height);
    // The SpO2 bottom is passed times ten and the pulse bottom unscaled, so an SpO2 axis starting
    // at 80 arrives as 800. Keep the two apart when changing either axis.
    s.spo2Bottom10 = spo2.bottom * 10;
    s.pulseHeight = static_cast<int>(pulse.height);
    s.pulseBottom = pulse.bottom;
    // The maps between samples and x are requested only until trendClose has set g_Plot_X_Built;
    // clearing that flag makes the next redraw build them again.
    s.buildMaps = g_Plot_X_Built == 0;
    live::PlotArrays arrays = trendArrays();
    const std::uint32_t spo2Colour = trendColour(g_Graph_Color_02);
    const std::uint32_t pulseColour = trendColour(g_Graph_Color_03);
    // Drawn as plotted: a day's steps would be megabytes.
    graphs::drawTrend(graphs::shownTrendSeries(), s, arrays, {*g.VSDraw1, *g.VSDraw2, *g.VSDraw3},
                      {spo2Colour, pulseColour, spo2Colour, pulseColour}, &kept);
}

// Ends drawing on all three surfaces and marks the plot as built. It must come last, because
// trendCurves and the array sizing still read g_Plot_X_Built as it was before this redraw.
void trendClose(graphs::GraphPanel& g) {
    skipOnFailure([&] {
        // The strip's scale is set again because trendComparisonWindow may have changed
        // g_Window_Samples since the strip was first scaled.
        g.VSDraw3->setScaleWidth(g_Window_Samples);
        g.VSDraw3->setScaleHeight(kTrendStripHeight);
        g.VSDraw3->setPenStyle(platform::Drawing::Solid);
        g.VSDraw3->setAction(platform::Drawing::EndDrawing);
    });
    // The loop variable hides the panel parameter only inside the body; the list after the colon
    // still reads the panel's `g`.
    for (platform::VSDraw* g : {g.VSDraw1, g.VSDraw2}) {
        g->setAction(platform::Drawing::EndDrawing);
    }
    for (platform::VSDraw* g : {g.VSDraw1, g.VSDraw2}) {
        g->drawLine(0, 0, 0, 0);
    }
    // Only the first drawing after the flag was cleared enables the graphs and writes the scale
    // width into the label.
    if (g_Plot_X_Built == 0) {
        g.VSDraw1->setEnabled(true);
        g.VSDraw2->setEnabled(true);
        g.Label20->setCaption(QString::number(g.VSDraw1->scaleWidth()));
    }
    g_Plot_X_Built = 1;
}

}  // namespace

// Both trend graphs of the main window, the alarm strip and the caption strips, redrawn whole
// from the shown window of the current series.
void graphs::GraphPanel::Trend_Graph_Draw() {
    namespace frame = graphs::trendframe;
    // Sizes the arrays before anything plots into them, with a bound taken from both the window
    // and the sample count. The last argument is true only while the maps are still to be built.
    skipOnFailure([] {
        live::PlotArrays arrays = trendArrays();
        live::dimensionPlotArrays(arrays, live::plotArrayBound(g_Window_Samples, g_Sample_Count),
                                  g_Plot_X_Built == 0);
    });
    Module1::Graph_Colour_Set();
    VSDraw3->setAction(platform::Drawing::BeginDrawing);
    VSDraw3->setScaleWidth(g_Window_Samples);
    VSDraw3->setScaleHeight(kTrendStripHeight);
    VSDraw3->setPenStyle(platform::Drawing::Solid);
    // Brings back the shortfall that the previous trendCurves moved away, before any step of this
    // redraw can need it.
    if (g_Pre_Rest_Shortfall_Keep != 0) {
        g_Pre_Rest_Shortfall = g_Pre_Rest_Shortfall_Keep;
    }
    for (platform::VSDraw* g : {VSDraw1, VSDraw2}) {
        g->setAction(platform::Drawing::BeginDrawing);
        g->setPenWidth(0);
    }
    VSDraw1->setPenColor(kGrey);
    VSDraw1->setDrawMode(1);

    const bool walkGraph = g_Walk_Graph_Made == 1;
    const bool borgShown = Label35[0].visible();
    const int borgTop = graphs::borgScaleTop(g_Borg_Scale_Max);
    const FrameGraph spo2 = frame::scaleGraph(*VSDraw1, graphs::kSpo2TrendAxis, *Label2, *Label1);
    frame::phaseBands(spo2);
    if (walkGraph) {
        // The marker pass stores the rest-break positions, so it runs before restBars shades the
        // breaks.
        skipOnFailure(Module1::Trend_Marker_Draw);
        frame::restBars(spo2);
    }
    frame::walkStopBand(spo2);
    // The line count returned by the grid goes to the captions, which keeps the values in step
    // with the lines.
    const int spo2Lines = frame::gridLines(spo2);
    skipOnFailure([&] { frame::valueCaptions(spo2, f.VSDraw7()[0], spo2Lines); });
    if (borgShown) {
        skipOnFailure([&] { frame::borgCaptions(f.VSDraw7()[3], borgTop); });
    }
    frame::limitLines(spo2, g_Show_Spo2_Upper_Line == 1, graphs::spo2UpperLevel(g_Spo2_Upper_Line),
                      g_Show_Spo2_Lower_Line == 1, g_Spo2_Lower_Line,
                      trendColour(g_Graph_Color_02));

    VSDraw2->setPenColor(kGrey);
    VSDraw2->setDrawMode(1);
    const FrameGraph pulse =
        frame::scaleGraph(*VSDraw2, graphs::kPulseTrendAxis, *Label9, *Label10);
    frame::phaseBands(pulse);
    if (walkGraph) {
        // A marker pass draws on both graphs, and the first one ran before the pulse graph had its
        // new scale and bands. It is repeated here so that the markers lie over them.
        skipOnFailure(Module1::Trend_Marker_Draw);
        frame::restBars(pulse);
    }
    frame::walkStopBand(pulse);
    const int pulseLines = frame::gridLines(pulse);
    skipOnFailure([&] { frame::valueCaptions(pulse, f.VSDraw7()[1], pulseLines); });
    if (borgShown) {
        skipOnFailure([&] { frame::borgCaptions(f.VSDraw7()[4], borgTop); });
    }
    frame::limitLines(pulse, g_Show_Pulse_Upper_Line == 1, g_Pulse_Upper_Line,
                      g_Show_Pulse_Lower_Line == 1, g_Pulse_Lower_Line,
                      trendColour(g_Graph_Color_03));

    frame::standardLine(spo2);
    if (g_Show_Recovery_Ref_Lines == 1) {
        skipOnFailure([&] { frame::recoveryReference(spo2, f.Label46()[12], g_Base_Spo2); });
        skipOnFailure([&] { frame::recoveryReference(pulse, f.Label46()[13], g_Base_Pulse); });
    }
    frame::edgeTicks(spo2, borgShown);
    frame::edgeTicks(pulse, borgShown);
    // The curves need a solid pen, whatever style the frame and reference lines left behind.
    for (platform::VSDraw* g : {VSDraw1, VSDraw2}) {
        g->setPenStyle(platform::Drawing::Solid);
    }
    VSDraw1->setPenColor(trendColour(g_Graph_Color_02));
    VSDraw2->setPenColor(trendColour(g_Graph_Color_03));
    // Printed curves take the line width chosen for reports; the screen keeps the thinnest.
    const double curveWidth = g_Print_Drawing == 1 ? g_Print_Line_Width : 0;
    VSDraw1->setPenWidth(curveWidth);
    VSDraw2->setPenWidth(curveWidth);

    // Has to run before the curves, since it may change g_Window_Samples, which trendCurves reads
    // for its plot settings.
    skipOnFailure([&] { trendComparisonWindow(f); });
    skipOnFailure([&] { trendCurves(*this, spo2, pulse, m_Trend_Values); });
    trendClose(*this);
}
