#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/LivePlot.h"
#include "common/SettingsGlobals.h"
#include "live/LiveExtremes.h"
#include "live/LivePanel.h"
#include "platform/Clock.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
namespace {

const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
// The redraw runs first for the sample at index 3: the first three only fill the series.
constexpr int kFirstDrawnCount = 4;

}  // namespace

namespace live {

// The highest and lowest valid values of the window into the hidden header labels, the dates and
// the latest sample's time the save reads, and the level of the SpO2 standard line.
void LivePanel::Blu_Analysis_Data() {
    g_Spo2_Max = 0;
    g_Spo2_Min = 100;
    g_Pulse_Max = 0;
    g_Pulse_Min = 330;
    const QString today = platform::clock().today().toString(kDateFormat);
    // The dates are written by the first drawn sample of a live series; a series whose drawing
    // began at a later count would otherwise be saved without its test date.
    if (g_Live_Sample_No >= 1 && g_Live_Sample_No <= kFirstDrawnCount) {
        Label30[4].setCaption(today);
        Label30[5].setCaption(today);
    }
    Label30[7].setCaption(today);
    const int latest = g_Live_Sample_No - 1;
    if (latest < 0 || latest >= static_cast<int>(g_Sample_Time.size())) {
        return;
    }
    Label30[8].setCaption(g_Sample_Time[latest]);
    if (g_Window_Samples == 0) {
        g_Window_Samples = g_Sample_Count;
    }
    // The samples the live plot has gone past keep their values (it repairs a sample only when it
    // reaches it), so they are read once.
    const live::PlotProgress& plotted = m_Live_Plot->progress;
    const long long settled = plotted.valid && plotted.settings.firstSample <= g_Window_First
                                  ? plotted.checkSample + 1
                                  : 0;
    const live::ExtremesResult result =
        live::windowExtremesOn(g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector(), g_Window_First,
                               g_Window_Samples, settled, *m_Live_Extremes);
    if (!result.complete) {
        return;
    }
    g_Spo2_Max = result.extremes.spo2Max;
    g_Spo2_Min = result.extremes.spo2Min;
    g_Pulse_Max = result.extremes.pulseMax;
    g_Pulse_Min = result.extremes.pulseMin;
    Label30[0].setCaption(QString::number(g_Spo2_Max));
    Label30[1].setCaption(QString::number(g_Spo2_Min));
    Label30[2].setCaption(QString::number(g_Pulse_Max));
    Label30[3].setCaption(QString::number(g_Pulse_Min));
    if (const std::optional<int> level = live::standardLine(
            g_Base_Line_Mode, g_Spo2_Base_Line, g_Spo2_Mean, g_Std_Line_Ref, g_Base_Line_Offset)) {
        g_Std_Line_Spo2 = *level;
    }
}

}  // namespace live
