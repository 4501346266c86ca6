/*
 * Puts the saved analysis state of a decoded record into the program-wide g_ values, one step
 * after another. Later steps read globals that earlier ones set: the marker position comes from
 * the marker count, and the window from the saved window and the phase minutes. A step that meets
 * a bad value returns at once, and reached then names the last step that finished. The sample
 * series, g_Graph_Kind and g_Rec_Start_Date must be in place before the restore starts, since it
 * checks and chooses by them. The past-test choice and the recovery values can also be restored on
 * their own.
 */
#include "store/TestLoad.h"

#include <cmath>

#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace store {

namespace {

// A whole number of 16 bits as the record's phase texts must hold; halves round to even.
std::optional<int> toInt16(const QString& text) {
    // Blank text fails the conversion and gives no value. The range is checked after rounding, so
    // 2.5 gives 2, 32767.4 still passes as 32767, and 32767.5 becomes 32768 and is refused.
    bool ok = false;
    const double value = trimBlanks(text).toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(value);
    if (rounded < -32768 || rounded > 32767) {
        return std::nullopt;
    }
    return int(rounded);
}

// Only blank text takes the fallback; text that is no number passes through here and is refused
// later, if toInt16 reads it.
QString orDefault(const QString& text, const QString& fallback) {
    const QString trimmed = trimBlanks(text);
    return trimmed.isEmpty() ? fallback : trimmed;
}

// Step 5: false when a marker lies outside the marker table or the loaded series.
bool restoreRestMarkers(const Test_Record& r) {
    // Both counts are set before any marker is checked, so they hold the stored count even when
    // the step fails.
    g_Rest_Marker_Count = r.Rest_Marker_Count;
    g_Rest_Draw_Count = r.Rest_Marker_Count;
    for (int k = 1; k <= r.Rest_Marker_Count; ++k) {
        if (k >= int(g_Rest_Marker_Start.size())) {
            return false;
        }
        g_Rest_Marker_Start[k] = r.Rest_Marker_Start[k];
        g_Rest_Marker_End[k] = r.Rest_Marker_End[k];
        // A start of 0 ends the table early and still counts as success; the stored count is not
        // lowered to match.
        if (g_Rest_Marker_Start[k] == 0) {
            break;
        }
        // Both ends are included: a rest from 300 to 302 marks three samples, and an end before
        // its start marks none. The index is tested sample by sample, so marks made before a
        // failing one stay.
        for (int j = g_Rest_Marker_Start[k]; j <= g_Rest_Marker_End[k]; ++j) {
            if (j < 0 || j >= int(g_Sample_Spo2_Marked.size())) {
                return false;
            }
            g_Sample_Spo2_Marked[j] = 355;
        }
    }
    return true;
}

std::array<QString, 4> axisTexts(int spo2Top, int pulseTop, int spo2Bottom, int pulseBottom) {
    return {QString::number(spo2Top), QString::number(pulseTop), QString::number(spo2Bottom),
            QString::number(pulseBottom)};
}

}  // namespace

TestRestore restoreTestState(const Test_Record& r, RestoredWindow window) {
    const bool ownWindow = window == RestoredWindow::FromRecord;
    TestRestore out;
    const QString lapLength = trimBlanks(r.Lap_Length);
    // A blank lap length leaves the current g_Lap_Length standing, and the caption below then
    // shows that one.
    if (!lapLength.isEmpty()) {
        g_Lap_Length = lapLength;
    }
    // Two blanks in front and a cut to the last four characters align the number: "50" becomes "
    // 50" and "100" becomes " 100".
    out.lapLengthCaption = QStringLiteral("/ ") +
                           (QStringLiteral("  ") + trimBlanks(g_Lap_Length)).right(4) +
                           QStringLiteral(" m");
    out.reached = TestRestore::LapLength;

    g_Base_Line_Offset = r.Std_Line_Offset;
    g_Base_Line_Mode = r.Std_Line_Mode;
    // The test is analysed again by the rest reference it was saved with.
    g_Baseline_Method = r.Baseline_Method;
    g_Saved_Spo2_Recovery_Ref = r.Spo2_Recovery_Ref;
    g_Saved_Pulse_Recovery_Ref = r.Pulse_Recovery_Ref;
    g_Saved_Spo2_Recovery_Value = r.Spo2_Recovery_Value;
    g_Saved_Pulse_Recovery_Value = r.Pulse_Recovery_Value;
    g_Saved_Spo2_Recovery_Time = trimBlanks(r.Spo2_Recovery_Time);
    g_Saved_Pulse_Recovery_Time = trimBlanks(r.Pulse_Recovery_Time);
    // Slot 0 is not copied; comment marks count from 1, as the rest markers do.
    for (int k = 1; k <= 10; ++k) {
        g_Comment_Time[k] = r.Mark_Samples[k];
    }
    if (!restoreRestMarkers(r)) {
        return out;
    }
    out.reached = TestRestore::RestMarkers;

    g_Walk_Stop_Sample = r.Walk_Stop_Sample;
    g_Live_Started = r.Live_Start_Flag;
    g_Axis_Spo2_Top = r.Axis_Spo2_Top;
    g_Axis_Pulse_Top = r.Axis_Pulse_Top;
    g_Axis_Spo2_Bottom = r.Axis_Spo2_Bottom;
    g_Axis_Pulse_Bottom = r.Axis_Pulse_Bottom;
    // Relies on restoreRestMarkers having set the count above.
    g_Rest_Marker_Pos = g_Rest_Marker_Count;
    if (ownWindow) {
        g_Saved_Window_First = r.Saved_Window_First;
        g_Saved_Window_Samples = r.Saved_Window_Samples;
    }
    g_View_Spo2_Top = r.View_Spo2_Top;
    g_View_Pulse_Top = r.View_Pulse_Top;
    g_View_Spo2_Bottom = r.View_Spo2_Bottom;
    g_View_Pulse_Bottom = r.View_Pulse_Bottom;
    g_View_Window_First = r.View_Window_First;
    g_View_Sample_Count = r.View_Sample_Count;
    if (ownWindow) {
        g_Pre_Rest_Samples = r.Pre_Rest_Samples;
        g_Post_Rest_Samples = r.Post_Rest_Samples;
    }
    g_Pre_Rest_Shortfall = r.Pre_Rest_Shortfall;
    g_Pre_Rest_Shortfall_Keep = r.Pre_Rest_Shortfall;
    g_Loaded_Pre_Rest_Shortfall = r.Pre_Rest_Shortfall;
    g_Borg_Scale_Max = r.Borg_Scale_Max;
    g_Tail_Shortfall = r.Tail_Shortfall;
    g_Auto_Scale = r.Auto_Scale;
    g_Walk_Graph_Source = r.Walk_Graph_Source;
    // The global already holds the stored number here, but out.graphSource stays 0 when the number
    // is refused.
    if (r.Walk_Graph_Source < 0 || r.Walk_Graph_Source > 3) {
        return out;
    }
    out.graphSource = r.Walk_Graph_Source;
    out.reached = TestRestore::GraphSettings;

    // Blank fields give a 3-6-3 minute test with protocol code 363. The defaults go into the
    // globals only; the record keeps its blanks.
    g_Pre_Rest_Minutes = orDefault(r.Pre_Rest_Minutes, QStringLiteral("3"));
    g_Walk_Minutes = orDefault(r.Walk_Minutes, QStringLiteral("6"));
    g_Post_Rest_Minutes = orDefault(r.Post_Rest_Minutes, QStringLiteral("3"));
    g_Test_Protocol_Code = orDefault(r.Protocol_Code, QStringLiteral("363"));
    out.phaseFrameCaption = QStringLiteral(" ［  ") + g_Pre_Rest_Minutes + QStringLiteral(" － ") +
                            g_Walk_Minutes + QStringLiteral(" － ") + g_Post_Rest_Minutes +
                            QStringLiteral("　］分  歩行テストグラフの作成");
    g_Walk_Start_Offset = orDefault(r.Walk_Start_Offset, QStringLiteral("00:03:00"));
    const auto phaseCaption = [](const QString& minutes) {
        return QStringLiteral("〔  ") + minutes + QStringLiteral(" 分  〕");
    };
    out.phaseCaptions = {phaseCaption(g_Pre_Rest_Minutes), phaseCaption(g_Walk_Minutes),
                         phaseCaption(g_Post_Rest_Minutes)};
    out.reached = TestRestore::PhaseMinutes;

    // The length is worked out only when the record has none: 3 + 6 + 3 minutes give 12 * 60 =
    // 720. A sum of 546 minutes gives 32760 and passes, while 547 gives 32820 and ends the
    // restore. With a kept window this is skipped, so the minutes are not checked as numbers.
    if (ownWindow && g_Saved_Window_Samples == 0) {
        const std::optional<int> walk = toInt16(g_Walk_Minutes);
        const std::optional<int> pre = toInt16(g_Pre_Rest_Minutes);
        const std::optional<int> post = toInt16(g_Post_Rest_Minutes);
        if (!walk || !pre || !post) {
            return out;
        }
        // The sum and its product are 16-bit values in the record's layout.
        const int samples = (*walk + *pre + *post) * 60;
        if (samples < -32768 || samples > 32767) {
            return out;
        }
        g_Saved_Window_Samples = samples;
    }
    out.reached = TestRestore::WindowLength;

    // With KeepShown this does nothing, so the cases below then deliver axis captions at most.
    const auto setWindow = [ownWindow](int first, int samples) {
        if (ownWindow) {
            g_Window_First = first;
            g_Window_Samples = samples;
            g_Plot_X_Built = 1;
        }
    };
    switch (g_Graph_Kind) {
        case 0:
            // Tests begun before 2015/12/31 take the first sample from Saved_Window_First; from
            // that day on it comes from the record's separate Window_First.
            setWindow(platform::dora::JDate2Num(g_Rec_Start_Date) <
                              platform::dora::JDate2Num(QStringLiteral("2015/12/31"))
                          ? g_Saved_Window_First
                          : r.Window_First,
                      g_Saved_Window_Samples);
            break;
        case 1:
        case 4:
            out.axisCaptions = axisTexts(g_Axis_Spo2_Top, g_Axis_Pulse_Top, g_Axis_Spo2_Bottom,
                                         g_Axis_Pulse_Bottom);
            setWindow(g_Saved_Window_First, g_Saved_Window_Samples);
            break;
        case 2:
            out.axisCaptions = axisTexts(g_View_Spo2_Top, g_View_Pulse_Top, g_View_Spo2_Bottom,
                                         g_View_Pulse_Bottom);
            setWindow(g_View_Window_First, g_View_Sample_Count);
            break;
        case 3:
            out.axisCaptions = axisTexts(g_Axis_Spo2_Top, g_Axis_Pulse_Top, g_Axis_Spo2_Bottom,
                                         g_Axis_Pulse_Bottom);
            // This kind sets no window of its own and clears the built flag that setWindow raises
            // in the other cases.
            if (ownWindow) {
                g_Plot_X_Built = 0;
            }
            break;
        // An unlisted kind sets neither captions nor window, yet the restore still completes.
        default:
            break;
    }
    g_Graph_Spare_1 = r.Graph_Spare_1;
    g_Graph_Spare_2 = r.Graph_Spare_2;
    out.reached = TestRestore::Complete;
    return out;
}

void restorePastAndRecovery(const Test_Record& record) {
    g_Past_Test_State = record.Past_Test_State;
    // With a state other than 1 the earlier key and name stay in the globals, so g_Past_Test_State
    // has to be looked at before they are used.
    if (g_Past_Test_State == 1) {
        g_Past_File_Key = record.Past_File_Key;
        g_Past_File_Name = trimBlanks(record.Past_File_Name);
    }
    g_Saved_Spo2_Recovery_Ref = record.Spo2_Recovery_Ref;
    g_Saved_Pulse_Recovery_Ref = record.Pulse_Recovery_Ref;
    g_Saved_Spo2_Recovery_Value = record.Spo2_Recovery_Value;
    g_Saved_Pulse_Recovery_Value = record.Pulse_Recovery_Value;
    g_Saved_Spo2_Recovery_Time = trimBlanks(record.Spo2_Recovery_Time);
    g_Saved_Pulse_Recovery_Time = trimBlanks(record.Pulse_Recovery_Time);
}

}  // namespace store
