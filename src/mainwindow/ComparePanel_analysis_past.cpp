/*
 * Analyses the chosen past test with the engine in its Past pass and publishes the outcome to
 * labels, g_Cmp_ globals and one history slot. The record supplies minutes, interval and date,
 * while the series, window start and sample counts come from globals filled beforehand, some of
 * them by Compare_6mw_GF2, so that step has to run first. A recovery edit saved with the past test
 * then takes the place of the calculated recovery index before the results are published.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/AnalysisSources.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/CompareFrame.h"
#include "mainwindow/CompareHeader.h"
#include "mainwindow/ComparePanel.h"
#include "store/CompareSeries.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace {

// A field that is blank after trimming counts as not stored.
QString pastMinutes(const QString& stored, const QString& fallback) {
    const QString minutes = store::trimBlanks(stored);
    return minutes.isEmpty() ? fallback : minutes;
}

analysis::BorgBoxTexts pastBorgTexts(const std::array<double, 75>& values) {
    analysis::BorgBoxTexts texts;
    for (int i = 0; i < 75; ++i) {
        texts[i] = analysis::storedBorgText(values[i]);
    }
    return texts;
}

// Copies a saved edit into the comparison's globals; without one the three targets keep what they
// hold.
void pastEditState(const analysis::SavedRecoveryEdit& edit, int& ref, int& value, QString& time) {
    if (edit.exists()) {
        ref = edit.ref;
        value = edit.value;
        time = edit.time;
    }
}

}  // namespace

namespace mainwindow {

// The chosen past test's comparison series, analysed by the interval, phase minutes and date of
// its own record (read from its file: the program-wide record stays the open test's), into the
// past-test column and its history slot. The whole-window labels keep the open test's extremes,
// which the reports print as the open test's.
void ComparePanel::Compare_6mw_Analysis() {
    using namespace analysis;
    g_Spo2_Ref_Edited = 0;
    g_Pulse_Ref_Edited = 0;
    store::Test_Record past;
    // On a failed read the method ends before the series are analysed, so labels, recovery indexes
    // and history slot stay as they were, and only the mouse pointer is given back.
    if (!store::readTestRecordFile(
            mainwindow::cmpheader::pastRecordPath(g_Data_Folder, g_Past_File_Name, g_Past_File_Key),
            past)) {
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    // Blank phase minutes fall back to 3, 6 and 3.
    const QString pre = pastMinutes(past.Pre_Rest_Minutes, QStringLiteral("3"));
    const QString walk = pastMinutes(past.Walk_Minutes, QStringLiteral("6"));
    const QString post = pastMinutes(past.Post_Rest_Minutes, QStringLiteral("3"));
    EngineInput in;
    in.pass = AnalysisPass::Past;
    in.series = {g_Cmp_Spo2, g_Cmp_Pulse};
    in.first = g_Cmp_Window_First;
    // A record without a positive interval is analysed at the open test's sample interval.
    in.interval = past.Interval_Sec > 0 ? past.Interval_Sec : g_Sample_Interval;
    in.lengths = phaseLengths({pre, walk, in.interval, g_Cmp_Pre_Rest_Shortfall,
                               g_Cmp_Post_Rest_Samples, g_Cmp_Samples_Copy, 0, post});
    // The range can only be closed once the phase lengths are known, as its last index is derived
    // from them and the window start.
    in.rangeLast = in.lengths.last(in.first);
    in.testDate = store::trimBlanks(past.Test_Date);
    in.method = g_Baseline_Method;
    in.borg = programBorgLayout();
    BorgBoxTexts chest = pastBorgTexts(g_Cmp_Borg_Chest);
    BorgBoxTexts legs = pastBorgTexts(g_Cmp_Borg_Legs);
    const EngineResult r = analyseWalkTest(in, chest, legs);
    // Index 0 stands for no recovery result.
    g_Cmp_Spo2_Recovery_Index = r.spo2 ? r.spo2->index : 0;
    g_Cmp_Pulse_Recovery_Index = r.pulse ? r.pulse->index : 0;

    PublishInput out = publishInput(in, r, pre, post);
    f.readMainWindowFields(out);
    out.chestShown = g_Borg_Chest_Display == 100;
    out.legsShown = g_Borg_Leg_Display == 100;
    out.spo2Edit = {g_Cmp_Saved_Spo2_Ref, g_Cmp_Saved_Spo2_Value, g_Cmp_Saved_Spo2_Time.trimmed()};
    out.pulseEdit = {g_Cmp_Saved_Pulse_Ref, g_Cmp_Saved_Pulse_Value,
                     g_Cmp_Saved_Pulse_Time.trimmed()};
    pastEditState(out.spo2Edit, g_Cmp_Spo2_Recovery_Ref, g_Cmp_Spo2_Recovery_Value,
                  g_Cmp_Spo2_Recovery_Time_Text);
    pastEditState(out.pulseEdit, g_Cmp_Pulse_Recovery_Ref, g_Cmp_Pulse_Recovery_Value,
                  g_Cmp_Pulse_Recovery_Time_Text);
    if (out.spo2Edit.exists()) {
        // The index is worked out again from the saved time, with the past test's own interval and
        // phase lengths, so that it agrees with the edited value and not with the engine's.
        g_Cmp_Spo2_Recovery_Index =
            savedRecoveryIndex(out.spo2Edit.time, in.interval, in.first, in.lengths);
    }
    if (out.pulseEdit.exists()) {
        g_Cmp_Pulse_Recovery_Index =
            savedRecoveryIndex(out.pulseEdit.time, in.interval, in.first, in.lengths);
    }
    const Publication published = publishResults(out);
    // The callback does nothing: a recompute asked for during these writes is ignored for the past
    // test.
    f.applyLabelWrites(published.writes, [](int, qint64) {});
    const int k = g_Cmp_Load_Index;
    // The history arrays hold entries 0 to 30; with a load index outside them the labels are still
    // written, but no history is kept.
    if (k >= 0 && k <= 30) {
        g_Hist_Spo2_Recovery[k] = published.historySpo2Recovery;
        g_Hist_Spo2_Ref_Pair[k] = published.historySpo2Pair;
        g_Hist_Pulse_Recovery[k] = published.historyPulseRecovery;
        g_Hist_Pulse_Ref_Pair[k] = published.historyPulsePair;
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace mainwindow
