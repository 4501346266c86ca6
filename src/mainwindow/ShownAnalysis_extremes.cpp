/*
 * Computes the highest and lowest SpO2 and pulse of the current window and shows them with the
 * recording's durations and dates. MinMax_Header_Show fills the shared extreme globals first, then
 * showExtremesAndTimes reads them back for the captions, so the values must be in place before it
 * runs. The same pass refreshes the standard line's level from the baseline settings.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "analysis/WindowExtremes.h"
#include "common/LongRecRequests.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ShownAnalysis.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

void Module1::MinMax_Header_Show() {
    g_Spo2_Max = 0;
    g_Spo2_Min = 100;
    g_Pulse_Max = 0;
    g_Pulse_Min = 330;
    // A window length of 0 takes in the whole series. The global keeps the new length, so the
    // window's duration shown below then equals the recording's.
    if (g_Window_Samples == 0) {
        g_Window_Samples = g_Sample_Count;
    }
    // A sample past the SpO2 values held is no reading, as an empty one.
    const std::span<const int> spo2 = g_Sample_Spo2.heldSpan();
    // Pulse is cut to the length of the SpO2 span so that one index means the same sample in both.
    const analysis::Extremes e = analysis::windowExtremes(
        {spo2, g_Sample_Pulse.prefix(spo2.size())}, g_Window_First, g_Window_Samples);
    g_Spo2_Max = e.spo2Max;
    g_Spo2_Min = e.spo2Min;
    g_Pulse_Max = e.pulseMax;
    g_Pulse_Min = e.pulseMin;

    Forms::Form2().shownAnalysis().showExtremesAndTimes();
}

namespace mainwindow {

void ShownAnalysis::showExtremesAndTimes() {
    shell::skipOnFailure([&] {
        f.live().Label30[0].setCaption(QString::number(g_Spo2_Max));
        f.live().Label30[2].setCaption(QString::number(g_Pulse_Max));
        f.live().Label30[1].setCaption(QString::number(g_Spo2_Min));
        f.live().Label30[3].setCaption(QString::number(g_Pulse_Min));
    });
    // Without a level the standard line keeps its previous value.
    if (const std::optional<int> level =
            analysis::standardLineLevel({g_Base_Line_Mode, g_Spo2_Base_Line, g_Spo2_Mean,
                                         g_Spo2_First_Mean, g_Base_Line_Offset})) {
        g_Std_Line_Spo2 = *level;
    }

    // The two time lines go to the window in front.
    const bool mainInFront = f.isVisible();
    // The shared seconds and text globals are overwritten by each call, so they end up holding the
    // window's duration, not the recording's.
    const auto timeLine = [&](int index, qint64 seconds) {
        g_Hms_Seconds = int(seconds);
        g_Hms_Text = Module1::Sec_To_HMS(g_Hms_Seconds, 0);
        shell::skipOnFailure([&] {
            const QString text = analysis::windowDurationText(seconds);
            if (mainInFront) {
                f.Label17[index].setCaption(text);
            } else {
                longrec::Duration_Caption_Show(index, text);
            }
        });
    };
    // The count is widened before it is multiplied, so the product is formed in 64 bits: 1200
    // samples at 3 seconds give 3600.
    timeLine(6, qint64(g_Sample_Count) * g_Sample_Interval);
    timeLine(23, qint64(g_Window_Samples) * g_Sample_Interval);

    shell::skipOnFailure([&] {
        f.Label11[4].setCaption(analysis::headerDateLine(g_Rec_Start_Date));
        f.Label11[5].setCaption(analysis::headerStartLine(g_Rec_Start_Time));
        f.Label11[6].setCaption(analysis::headerEndLine(g_Rec_End_Time));
    });
}

}  // namespace mainwindow
