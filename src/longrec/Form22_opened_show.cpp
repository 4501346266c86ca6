#include "analysis/AnalysisGlobals.h"
#include "analysis/WindowExtremes.h"
#include "common/HistoryGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using store::trimBlanks;

// The opened test on the data page; a recording ended by code 260 ends there in the header.
void Form22::Opened_Data_Show() {
    dataPage().showTest(Shown_Record());
    if (g_Code260_Found == 1) {
        dataPage().Label11[6].setCaption(
            QStringLiteral("終了：") +
            analysis::headerClock(Open_Code260_Time).value_or(trimBlanks(Open_Code260_Time)));
        g_Rec_End_Time = Open_Code260_Time;
        g_Saved_Test_Fields.End_Time = Open_Code260_Time;
    }
}

// The extremes of the recording's window, which the automatic scale and the statistics read, and
// the recording's and its window's durations beside them.
void Form22::Recording_Extremes_Show() {
    if (g_Window_Samples == 0) {
        g_Window_Samples = g_Sample_Count;
    }
    // A sample past the SpO2 values held is no reading, as an empty one.
    const std::span<const int> spo2 = g_Sample_Spo2.heldSpan();
    const analysis::Extremes e = analysis::windowExtremes(
        {spo2, g_Sample_Pulse.prefix(spo2.size())}, g_Window_First, g_Window_Samples);
    g_Spo2_Max = e.spo2Max;
    g_Spo2_Min = e.spo2Min;
    g_Pulse_Max = e.pulseMax;
    g_Pulse_Min = e.pulseMin;
    if (const std::optional<int> level =
            analysis::standardLineLevel({g_Base_Line_Mode, g_Spo2_Base_Line, g_Spo2_Mean,
                                         g_Spo2_First_Mean, g_Base_Line_Offset})) {
        g_Std_Line_Spo2 = *level;
    }
    const auto timeLine = [this](int index, qint64 seconds) {
        g_Hms_Seconds = int(seconds);
        g_Hms_Text = Module1::Sec_To_HMS(g_Hms_Seconds, 0);
        dataPage().Label17[index].setCaption(analysis::windowDurationText(seconds));
    };
    timeLine(6, qint64(g_Sample_Count) * g_Sample_Interval);
    timeLine(23, qint64(g_Window_Samples) * g_Sample_Interval);
}
