/*
 * Binds the walk-window cut to the program-wide values of the shown recording. The settings and
 * the previous window are gathered into the inputs, the cut runs over the global series, and the
 * two keep functions then store its result back in the globals. Until they are called, the window
 * globals still describe the previous window.
 */
#include "analysis/ShownWindowCut.h"

#include "analysis/AnalysisGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/TrendGlobals.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace analysis {

CutInputs shownCutInputs() {
    CutInputs in;
    in.interval = g_Sample_Interval;
    in.preMinutes = g_Pre_Rest_Minutes;
    in.walkMinutes = g_Walk_Minutes;
    in.postMinutes = g_Post_Rest_Minutes;
    in.walkStartSample = g_Walk_Start_Sample;
    in.windowFirst = g_Window_First;
    in.walkStopTime = g_Walk_Stop_Time;
    in.walkSteps = g_Walk_Steps;
    return in;
}

namespace {

// The sample series are handed over as writable vectors, so whatever is written through them lands
// in the shown recording itself.
CutSeries shownCutSeries() {
    return {g_Sample_Spo2.asWritableVector(),
            g_Sample_Pulse.asWritableVector(),
            g_Sample_Time.asWritableVector(),
            g_Plot_Sample_No,
            g_Plot_Time,
            g_Sample_Spo2_Marked.asWritableVector()};
}

CutSeriesCopies shownCutCopies() {
    return {g_Orig_Spo2, g_Orig_Pulse, g_Orig_Sample_Time, g_Orig_Plot_Sample_No, g_Orig_Plot_Time};
}

}  // namespace

CutResult cutShownWindow(const CutInputs& in) {
    CutSeries series = shownCutSeries();
    CutSeriesCopies copies = shownCutCopies();
    return cutWalkWindow(in, series, copies);
}

void restoreShownSeries(int last) {
    CutSeries series = shownCutSeries();
    restoreCutSeries(series, shownCutCopies(), last);
}

// Without a walk stop in the result, all three globals keep what an earlier cut left.
void keepWalkStopFill(const CutResult& r) {
    if (r.walkStop) {
        // The flag is only raised here: a fill that copied nothing leaves an earlier 1 standing.
        g_Orig_Copied = r.walkStop->copied ? 1 : g_Orig_Copied;
        g_Walk_Remaining_Time = r.walkStop->remainingTime;
        g_Stop_Fill_Count = r.walkStop->fillCount;
    }
}

void keepCutWindow(const CutResult& r) {
    // An empty value means the cut has no recovery length of its own, so the previous one stays.
    if (r.postRestSamples) {
        g_Post_Rest_Samples = *r.postRestSamples;
    }
    g_Range_Start_Index = r.rangeStartIndex;
    g_Range_End_Index = r.rangeEndIndex;
    g_Range_Start_Sample = r.rangeStartSample;
    g_Range_End_Sample = r.rangeEndSample;
    g_Tail_Shortfall = r.tailShortfall;
    g_Window_Samples = r.windowSamples;
    g_Window_First = r.windowFirst;
    g_Graph_Walk_Start_Time = r.graphWalkStartTime;
    g_Window_End_Time = r.windowEndTime;
}

}  // namespace analysis
