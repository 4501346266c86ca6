/*
 * Draws a past test over the graphs of the shown test, SpO2 on VSDraw1 and pulse on VSDraw2.
 * WT_Make_Graph2 sizes the plot tables, takes the scales from the axis captions, settles how many
 * samples to show and replays the drawing steps worked out by plotPastTest. Compare_Break_Show
 * adds grey vertical lines for the past test's events; it reads g_Cmp_Sample_Count, which
 * WT_Make_Graph2 may change, so it belongs after that method. State passes between them through
 * globals, and other code of the panel reads g_Window_Samples too.
 */
#include <cmath>

#include "analysis/AnalysisGlobals.h"
#include "common/FieldNumbers.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/ComparePanelView.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/PastGraphGlobals.h"
#include "graphs/PastMarkerPass.h"
#include "graphs/PastPlot.h"
#include "graphs/TrendMarkerPass.h"
#include "graphs/TrendPlot.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/CompareSeries.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"

using shell::skipOnFailure;

namespace {

constexpr std::uint32_t kPastRed = 0x0000FF;
constexpr std::uint32_t kPastBlue = 0xFF0000;
constexpr std::uint32_t kPastHatchGrey = 0x808080;

// The colours travel as decimal text in two globals, which pastPens reads back through
// paletteColour. A change of g_Cmp_Graph_Black reaches the pens only after both functions have run
// again.
void pastTraceColours() {
    const bool black = g_Cmp_Graph_Black == 1;
    g_Graph_Color_01 = QString::number(black ? platform::syscolor::kWindowText : kPastRed);
    g_Graph_Color_02 = QString::number(black ? platform::syscolor::kWindowText : kPastBlue);
}

void pastPens(graphs::GraphPanel& g) {
    g.VSDraw1->setPenColor(live::paletteColour(g_Graph_Color_01));
    g.VSDraw2->setPenColor(live::paletteColour(g_Graph_Color_02));
}

// An axis caption that yields no number counts as 0 instead of stopping the drawing.
int pastCaption16(const platform::Label& label) {
    return mainwindow::wholeNumber16(label.caption()).value_or(0);
}

// The past test's own seconds per sample, as its record gives them; the shown test's record
// holds the shown test's.
int pastOwnInterval(graphs::GraphFrame& f) {
    const int own = f.compare().Past_Interval_Sec();
    return own > 0 ? own : g_Sample_Interval;
}

// Both graphs advance together, one step at a time. A zero-length line sets the point from which
// the next Join continues, so the steps must be replayed in their given order.
void pastReplay(graphs::GraphPanel& g, const std::vector<graphs::TrendPlotStep>& steps) {
    platform::VSDraw& g1 = *g.VSDraw1;
    platform::VSDraw& g2 = *g.VSDraw2;
    for (const graphs::TrendPlotStep& step : steps) {
        switch (step.kind) {
            case graphs::TrendPlotStep::Kind::Start:
                g1.drawLine(step.x, step.spo2Y, step.x, step.spo2Y);
                g2.drawLine(step.x, step.pulseY, step.x, step.pulseY);
                break;
            case graphs::TrendPlotStep::Kind::Join:
                g1.lineTo(step.x, step.spo2Y);
                g2.lineTo(step.x, step.pulseY);
                break;
            case graphs::TrendPlotStep::Kind::Lift:
                g1.drawLine(step.x, step.spo2Y, step.x, step.spo2Y);
                g2.drawLine(step.x, step.pulseY, step.x, step.pulseY);
                pastPens(g);
                break;
            case graphs::TrendPlotStep::Kind::Hatch:
                // Inside this loop g is one drawing and hides the panel of the same name; after
                // it, pastPens(g) gets the panel again. The width is put back here and the colour
                // by pastPens, since each trace has its own.
                for (platform::VSDraw* g : {&g1, &g2}) {
                    const double width = std::nearbyint(g->penWidth());
                    g->setPenWidth(0);
                    g->setPenColor(kPastHatchGrey);
                    g->drawLine(step.x, g->scaleHeight(), step.x, 0);
                    g->setPenWidth(width);
                }
                pastPens(g);
                break;
        }
    }
}

}  // namespace

// The past test's whole recording in samples of the shown recording's interval.
void graphs::GraphPanel::Compare_Auto_GF2() {
    g_Cmp_Sample_Count =
        graphs::pastRecordingSamples(g_Cmp_Start_Date, g_Cmp_End_Date, g_Cmp_Start_Time,
                                     g_Cmp_End_Time, g_Sample_Interval, g_Cmp_Sample_Count);
}

// The past test's traces over the shown test's graphs, in the same user coordinates, and its
// plot tables.
void graphs::GraphPanel::WT_Make_Graph2() {
    // Room for 3.5 times the longer of the two tests, plus one entry so that index bound itself
    // exists: with 200 and 120 samples, bound is 700 and the tables hold 701 entries.
    const auto bound = static_cast<std::size_t>(
        std::nearbyint(3.5 * std::max(g_Sample_Count, g_Cmp_Sample_Count)));
    g_Cmp_Plot_Time.assign(bound + 1, QString());
    g_Cmp_Plot_Spo2.assign(bound + 1, 0);
    g_Cmp_Plot_Pulse.assign(bound + 1, 0);
    pastTraceColours();

    const int spo2Top = pastCaption16(*Label2);
    const int spo2Bottom = pastCaption16(*Label1);
    const int pulseTop = pastCaption16(*Label9);
    const int pulseBottom = pastCaption16(*Label10);
    skipOnFailure([&] {
        VSDraw1->setDrawMode(1);
        // SpO2 is plotted in tenths: captions of 100 and 70 give a height of 1000 - 700 = 300
        // units. Pulse keeps whole units, so 180 and 40 give 140.
        VSDraw1->setScaleHeight(spo2Top * 10 - spo2Bottom * 10);
        VSDraw2->setDrawMode(1);
        VSDraw2->setScaleHeight(pulseTop - pulseBottom);
        // The pen width differs from 0 only for a print, which takes one less than the setting: 3
        // gives 2. A setting of 0 is kept out, as it would give -1.
        const double width =
            g_Print_Drawing == 1 && g_Print_Line_Width != 0 ? g_Print_Line_Width - 1 : 0;
        for (platform::VSDraw* g : {VSDraw1, VSDraw2}) {
            g->setPenWidth(width);
            g->setPenStyle(platform::Drawing::Solid);
        }
        pastPens(*this);
    });

    const int protocol = graphs::protocolSamples(g_Pre_Rest_Minutes, g_Walk_Minutes,
                                                 g_Post_Rest_Minutes, g_Sample_Interval);
    const bool whole = graphs::pastWholeRecording(
        protocol, g_Cmp_Window_First, g_Cmp_Spo2_Recovery_Index, g_Cmp_Pulse_Recovery_Index);
    // The whole-recording count must be in g_Cmp_Sample_Count before pastSpan is called, because
    // pastSpan takes it as input.
    if (whole) {
        skipOnFailure([this] { Compare_Auto_GF2(); });
    }
    const graphs::PastSpan span = graphs::pastSpan({
        .wholeRecording = whole,
        .protocolSamples = protocol,
        .cmpSampleCount = g_Cmp_Sample_Count,
        .maxSampleCount = g_Max_Sample_Count,
        .multiSelect = g_Multi_Select != 0,
        .recoveryPastWindow = g_Recovery_Past_Window == 1,
    });
    // pastSpan may alter both counts, so they are stored before plotPastTest reads the first. The
    // window takes the new maximum rather than the past test's own count.
    g_Cmp_Sample_Count = span.cmpSampleCount;
    g_Max_Sample_Count = span.maxSampleCount;
    g_Window_Samples = g_Max_Sample_Count;
    pastTraceColours();

    skipOnFailure([&] {
        graphs::PastPlotTables tables{g_Cmp_Plot_Time, g_Cmp_Plot_Spo2, g_Cmp_Plot_Pulse};
        const std::vector<graphs::TrendPlotStep> steps = graphs::plotPastTest(
            {g_Cmp_Spo2, g_Cmp_Pulse, g_Cmp_Sample_Time},
            {
                .firstSample = g_Cmp_Window_First,
                .samples = g_Cmp_Sample_Count,
                .interval = g_Sample_Interval,
                .ownInterval = pastOwnInterval(f),
                .shortfall = static_cast<double>(g_Cmp_Pre_Rest_Shortfall),
                .noValidData = g_Data_File_Invalid == 1,
                .rangeComplete = g_Range_State == 2,
                .rangeEndSample = g_Range_End_Sample,
                .spo2Height = static_cast<int>(std::nearbyint(VSDraw1->scaleHeight())),
                .spo2Bottom10 = spo2Bottom * 10,
                .pulseHeight = static_cast<int>(std::nearbyint(VSDraw2->scaleHeight())),
                .pulseBottom = pulseBottom,
            },
            tables);
        VSDraw1->reserveShapes(steps.size());
        VSDraw2->reserveShapes(steps.size());
        pastReplay(*this, steps);
    });

    for (platform::VSDraw* g : {VSDraw1, VSDraw2}) {
        g->setAction(platform::Drawing::EndDrawing);
    }
    for (platform::VSDraw* g : {VSDraw1, VSDraw2}) {
        g->drawLine(0, 0, 0, 0);
    }
    // The first build enables the graphs and notes their scale width in Label20. The flag is then
    // 1, so later calls skip this until something sets it to 0.
    if (g_Plot_X_Built == 0) {
        VSDraw1->setEnabled(true);
        VSDraw2->setEnabled(true);
        Label20->setCaption(QString::number(VSDraw1->scaleWidth()));
    }
    g_Plot_X_Built = 1;
}

// The past test's walk stop, recovery points and rest-break hatching, in one grey over both
// graphs.
void graphs::GraphPanel::Compare_Break_Show() {
    skipOnFailure(Module1::Graph_Colour_Set);
    // Cleared even when the pass visits no samples, so no break positions from an earlier drawing
    // remain.
    g_Break_Start_Pos.fill(0);
    g_Break_End_Pos.fill(0);
    const graphs::PastMarkerPass pass = graphs::pastMarkerPass({
        .times = g_Cmp_Sample_Time,
        .spo2 = g_Cmp_Spo2,
        .pulse = g_Cmp_Pulse,
        .marked = g_Cmp_Spo2_Marked,
        .windowFirst = g_Cmp_Window_First,
        .samples = g_Cmp_Sample_Count,
        .interval = g_Sample_Interval,
        .firstX = g_Cmp_Pre_Rest_Shortfall,
        .walkStopSample = g_Cmp_Walk_Stop_Sample,
        .spo2RecoveryIndex = g_Cmp_Spo2_Recovery_Index,
        .pulseRecoveryIndex = g_Cmp_Pulse_Recovery_Index,
        .rangeComplete = g_Range_State == 2,
        .rangeEndSample = g_Range_End_Sample,
        .noValidData = g_Data_File_Invalid == 1,
    });
    if (pass.samplesVisited > 0) {
        skipOnFailure([this, &pass] {
            const std::uint32_t grey = live::paletteColour(g_Graph_Color_09);
            const int width = graphs::markerPenWidth(g_Pre_Rest_Minutes, g_Walk_Minutes,
                                                     g_Post_Rest_Minutes, g_Sample_Interval);
            for (const graphs::PastMarker& marker : pass.markers) {
                const bool hatch = marker.kind == graphs::PastMarkerKind::Hatch;
                // Recovery points belong to one measure: an SpO2 recovery goes on VSDraw1 only, a
                // pulse recovery on VSDraw2 only, and the other kinds on both.
                const bool onSpo2 = marker.kind != graphs::PastMarkerKind::PulseRecovery;
                const bool onPulse = marker.kind != graphs::PastMarkerKind::Spo2Recovery;
                for (platform::VSDraw* g : {VSDraw1, VSDraw2}) {
                    if ((g == VSDraw1 && !onSpo2) || (g == VSDraw2 && !onPulse)) {
                        continue;
                    }
                    g->setPenWidth(hatch ? 0 : width);
                    g->setPenColor(grey);
                    g->drawLine(marker.x, g->scaleHeight(), marker.x, 0);
                }
            }
            // Back to width 0 so that later drawing does not inherit the marker width; the colour
            // stays grey until a pen colour is set.
            VSDraw1->setPenWidth(0);
            VSDraw2->setPenWidth(0);
        });
    }
    // Pending events are handled here, so other handlers can run before this method returns.
    platform::DoEvents();
}
