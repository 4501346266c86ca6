/*
 * Collects the shown test's series, window, recovery points and display switches from the
 * program's globals into one MarkerPassInput, so the marker pass can take its input as a single
 * value.
 */
#include "graphs/ShownMarkerInput.h"

#include "analysis/AnalysisGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace graphs {

MarkerPassInput shownMarkerInput() {
    // Designated initialisers must keep the member order of MarkerPassInput. The integer switches
    // count as on only at 1, and a range as complete only at state 2, so any other value reads as
    // false.
    return {
        .times = g_Sample_Time.asVector(),
        .spo2 = g_Sample_Spo2.asVector(),
        .pulse = g_Sample_Pulse.asVector(),
        .marked = g_Sample_Spo2_Marked.asVector(),
        .windowFirst = g_Window_First,
        .windowSamples = g_Window_Samples,
        .interval = g_Sample_Interval,
        .firstX = g_Pre_Rest_Shortfall_Keep,
        .walkStopSample = g_Walk_Stop_Sample,
        .spo2RecoveryIndex = g_Spo2_Recovery_Index,
        .pulseRecoveryIndex = g_Pulse_Recovery_Index,
        .commentTimes = g_Comment_Time,
        .showRecovery = g_Show_Recovery_Markers == 1,
        .showComments = g_Show_Comment_Mark == 1,
        .fullSpan = g_Full_Span_View == 1,
        .commentOffset = std::nullopt,
        .rangeComplete = g_Range_State == 2,
        .rangeEndSample = g_Range_End_Sample,
        .noValidData = g_Data_File_Invalid == 1,
    };
}

}  // namespace graphs
