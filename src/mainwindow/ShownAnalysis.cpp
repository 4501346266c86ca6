/*
 * Runs the analysis of the shown test and publishes its results on the main window.
 * Walk_Test_Analysis gathers the program's globals into one engine input; publishShownAnalysis
 * runs the engine, stores the rest references and recovery indices back into globals, and applies
 * the label writes. A write that asks for a recomputation comes back through shownRecompute to
 * Baseline_Select.
 */
#include "mainwindow/ShownAnalysis.h"
#include "analysis/AnalysisGlobals.h"
#include "analysis/AnalysisSources.h"
#include "analysis/Module1_Analysis.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// After the edited reference's recovery is recomputed, the recovery point follows the saved
// time.
void shownRecompute(int quantity, qint64 index) {
    int& flag = quantity == 0 ? g_Spo2_Ref_Edited : g_Pulse_Ref_Edited;
    // Baseline_Select works only on a quantity whose flag is 1, so the flag is up just for this
    // call. The call may set the recovery index itself, so the saved index is written after it.
    flag = 1;
    Module1::Baseline_Select();
    flag = 0;
    (quantity == 0 ? g_Spo2_Recovery_Index : g_Pulse_Recovery_Index) = static_cast<int>(index);
}

}  // namespace

void Module1::Walk_Test_Analysis() {
    using namespace analysis;
    g_Spo2_Ref_Edited = 0;
    g_Pulse_Ref_Edited = 0;
    // A kept shortfall other than 0 replaces the current one before the phase lengths are worked
    // out; Baseline_Select does the same, so both use equal lengths.
    if (g_Pre_Rest_Shortfall_Keep != 0) {
        g_Pre_Rest_Shortfall = g_Pre_Rest_Shortfall_Keep;
    }
    EngineInput in;
    in.pass = AnalysisPass::Shown;
    in.series = {g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector()};
    in.first = g_Window_First;
    in.lengths =
        phaseLengths({g_Pre_Rest_Minutes, g_Walk_Minutes, g_Sample_Interval, g_Pre_Rest_Shortfall,
                      g_Post_Rest_Samples, g_Span_Samples, g_Window_Samples, g_Post_Rest_Minutes});
    in.rangeLast = in.lengths.last(in.first);
    in.interval = g_Sample_Interval;
    in.testDate = g_Test_Date;
    in.method = g_Baseline_Method;
    in.borg = programBorgLayout();
    Forms::Form2().shownAnalysis().publishShownAnalysis(in);
}

namespace mainwindow {

ShownAnalysis::ShownAnalysis(Form2& form) : f(form) {}

void ShownAnalysis::publishShownAnalysis(const analysis::EngineInput& in) {
    using namespace analysis;
    const EngineResult r = analyseOverBorgBoxes(in, f.testData().Text10, f.testData().Text14);

    // Without a base in the result the earlier references stay in the globals, and those are what
    // is published below.
    if (r.baseShown) {
        g_Base_Spo2 = r.base.spo2;
        g_Base_Pulse = r.base.pulse;
    }
    // A quantity without a recovery result gets index 0, so no index from an earlier pass remains.
    g_Spo2_Recovery_Index = r.spo2 ? r.spo2->index : 0;
    g_Pulse_Recovery_Index = r.pulse ? r.pulse->index : 0;

    PublishInput out = publishInput(in, r, g_Pre_Rest_Minutes, g_Post_Rest_Minutes);
    readMainWindowFields(out);
    out.baseSpo2 = g_Base_Spo2;
    out.basePulse = g_Base_Pulse;
    out.chestShown = g_Borg_Chest_Display == 100;
    out.legsShown = g_Borg_Leg_Display == 100;
    // The saved edits are taken in before publishResults, which builds its writes from this input.
    takeSavedRecoveryEdits(out);
    applyLabelWrites(publishResults(out).writes, shownRecompute);
    f.setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace mainwindow
