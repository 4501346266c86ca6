/*
 * Runs the area calculation over the shown samples and draws the SpO2 and pulse curves from its
 * result. samplePassOverShown collects the program-wide settings into one input, runAreaPass
 * returns the sums and a list of points, and areaSamplePass stores the sums in the AreaRun and
 * draws the points. The run must already hold the sample span and the scale heights and bottoms
 * set by the two frames, since the curves are placed with them.
 */
#include <cstdint>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/AreaPassRules.h"
#include "graphs/AreaRun.h"
#include "graphs/EvaluationPages.h"
#include "platform/VSDraw.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace graphs {

namespace {

// The pass over the shown samples, from the program-wide series, protocol and reference.
AreaPassResult samplePassOverShown(const AreaRun& run) {
    // The first three members are filled by position, so time, SpO2 and pulse must keep the order
    // in which AreaPassInput declares them.
    AreaPassInput in{g_Sample_Time.asVector(), g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector()};
    in.interval = g_Sample_Interval;
    in.bounds =
        areaPassBounds(g_Pre_Rest_Minutes, g_Walk_Minutes, g_Sample_Interval, run.Third_Samples,
                       g_Opened_Window_First, g_Pre_Rest_Shortfall_Keep, run.Span_Samples);
    in.base = g_Base_Spo2;
    in.range1 = g_Area_Drop_Range_1;
    in.range2 = g_Area_Drop_Range_2;
    in.recoveryIndex = g_Spo2_Recovery_Index;
    in.altMode = g_Area_Alt_Mode != 0;
    in.rangeComplete = g_Range_State == 2;
    in.rangeEndSample = g_Range_End_Sample;
    in.dataInvalid = g_Data_File_Invalid == 1;
    in.spanSamples = run.Span_Samples;
    in.xOffset = g_Pre_Rest_Shortfall;
    return runAreaPass(in);
}

}  // namespace

void EvaluationPages::areaSamplePass(AreaRun& run) {
    // The trend graphs' selection mode is left alone: the area page has no say in it.
    const AreaPassResult pass = samplePassOverShown(run);
    // The sums are stored before any drawing, so they are already in the run for areaResults
    // whatever happens to the curves.
    run.Area_Walk_Sum = pass.walk.sum;
    run.Area_Walk_Band1 = pass.walk.band1;
    run.Area_Walk_Band2 = pass.walk.band2;
    run.Area_Walk_Band3 = pass.walk.band3;
    run.Area_Recovery_Sum = pass.recovery.sum;
    run.Area_Recovery_Band1 = pass.recovery.band1;
    run.Area_Recovery_Band2 = pass.recovery.band2;
    run.Area_Recovery_Band3 = pass.recovery.band3;

    platform::VSDraw* spo2 = &VSDraw6[4];
    platform::VSDraw* pulse = &VSDraw6[5];
    const std::uint32_t trace = live::paletteColour(g_Graph_Color_01);
    const std::uint32_t recovered = live::paletteColour(g_Graph_Color_08);
    spo2->setPenColor(trace);
    pulse->setPenColor(live::paletteColour(g_Graph_Color_02));
    pulse->setPenWidth(0);
    const auto ySpo2 = [&run](int v) {
        // Ten units per percent, matching the frame's level lines. With captions from 100 down to
        // 80, the height is 200 and the bottom 800, so a value of 95 lands at 200 + 800 - 950 =
        // 50.
        return run.Area_Spo2_Height + run.Area_Spo2_Bottom10 - 10 * v;
    };
    // One unit per beat: a height of 100 and a bottom of 60 put a pulse of 120 at y = 40.
    const auto yPulse = [&run](int p) { return run.Area_Pulse_Height + run.Area_Pulse_Bottom - p; };
    const int yBase = ySpo2(g_Base_Spo2);
    // A point adds at most two shapes to the SpO2 graph, its curve piece and its hatch line, but
    // just one to the pulse graph.
    spo2->reserveShapes(2 * pass.points.size());
    pulse->reserveShapes(pass.points.size());
    for (const AreaPassPoint& point : pass.points) {
        const double ys = ySpo2(point.spo2);
        const double yp = yPulse(point.pulse);
        if (point.mark != AreaPassPoint::Mark::Joined) {
            // A line to its own start draws nothing: the curves only move on to the point.
            spo2->drawLine(point.x, ys, point.x, ys);
            pulse->drawLine(point.x, yp, point.x, yp);
        } else {
            // The colour belongs to the piece that ends at this point, so the first joined
            // recovery point already brings the recovery colour.
            spo2->setPenColor(point.recovery ? recovered : trace);
            spo2->lineTo(point.x, ys);
            pulse->lineTo(point.x, yp);
        }
        if (point.hatch) {
            spo2->setPenColor(point.recovery ? recovered : trace);
            // Drawn from the base level to the curve, not the other way round: the graph's current
            // point then ends on the curve, where the next lineTo has to start.
            spo2->drawLine(point.x, yBase, point.x, ys);
        }
        spo2->setPenColor(trace);
    }
}

}  // namespace graphs
