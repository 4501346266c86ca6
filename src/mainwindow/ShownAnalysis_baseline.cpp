#include "analysis/AnalysisGlobals.h"
#include "analysis/EditedRecovery.h"
#include "analysis/Module1_Analysis.h"
#include "common/BorgInputBoxes.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ShownAnalysis.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

using analysis::RecoveryQuantity;

// What one quantity's edit touches: its rest reference with the label that shows it, and the
// recovery index the graphs mark.
struct baselineQuantity {
    RecoveryQuantity quantity;
    int& base;
    int& recoveryIndex;
    int baseLabel;
};

// The panel's captions follow the result while it is in use; the reference is adopted as the
// rest reference unless the values never came back to it. A caption without a number ends the
// computation there, as any failure inside it does: false then.
bool baselineApply(Form2& f, const baselineQuantity& q, const analysis::EditedRecovery& result) {
    if (!result.point.text.isEmpty()) {
        q.recoveryIndex = result.point.index;
    }
    platform::ComboBox& time = f.testData().Combo19[0];
    platform::Label& reference = f.testData().Label40[5];
    platform::Label& value = f.testData().Label40[4];
    if (f.Frame23[8].enabled()) {
        time.setText(result.point.text);
        if (analysis::steppedPastFirstSample(q.quantity, value.caption(), time.text(),
                                             f.testData().Label40[10].caption(),
                                             reference.caption())) {
            platform::Beep();
            g_Ref_Spin_Value = *analysis::captionNumber(value.caption());
            reference.setCaption(value.caption());
        }
        reference.setCaption(reference.caption().trimmed());
        value.setCaption(QString::number(result.valueShown()));
    }
    if (time.text().trimmed() == QStringLiteral("*******")) {
        platform::Beep();
        reference.setCaption(QString::number(q.base));
        return true;
    }
    const std::optional<int> adopted = analysis::captionNumber(reference.caption());
    if (!adopted) {
        return false;
    }
    q.base = *adopted;
    f.Label46[q.baseLabel].setCaption(QString::number(q.base));
    return true;
}

bool baselineNoPhase(const QString& minutes) {
    const std::optional<int> whole = analysis::phaseMinutes(minutes);
    return whole && *whole == 0;
}

}  // namespace

// The recovery against the edited reference of the quantity whose edit flag is set, SpO2 first
// when both are; it fills the recovery-edit panel and moves the rest reference.
void Module1::Baseline_Select() {
    Forms::Form2().shownAnalysis().Baseline_Select();
}

namespace mainwindow {

void ShownAnalysis::Baseline_Select() {
    if (g_Pre_Rest_Shortfall_Keep != 0) {
        g_Pre_Rest_Shortfall = g_Pre_Rest_Shortfall_Keep;
    }
    const int interval = g_Sample_Interval;
    const analysis::PhaseLengths lengths = analysis::phaseLengths(
        {g_Pre_Rest_Minutes, g_Walk_Minutes, interval, g_Pre_Rest_Shortfall, g_Post_Rest_Samples,
         g_Span_Samples, g_Window_Samples, g_Post_Rest_Minutes});
    const analysis::SampleSeries series{g_Sample_Spo2.asVector(), g_Sample_Pulse.asVector()};
    const analysis::PhaseStatistics stats =
        analysis::phaseStatistics(series, g_Window_First, lengths, interval);
    const baselineQuantity quantities[] = {
        {RecoveryQuantity::Spo2, g_Base_Spo2, g_Spo2_Recovery_Index, 12},
        {RecoveryQuantity::Pulse, g_Base_Pulse, g_Pulse_Recovery_Index, 13}};
    const bool edited[] = {g_Spo2_Ref_Edited == 1, g_Pulse_Ref_Edited == 1};
    const int references[] = {g_Spo2_Recovery_Ref, g_Pulse_Recovery_Ref};
    for (int k = 0; k <= 1; ++k) {
        if (!edited[k]) {
            continue;
        }
        const analysis::EditedRecovery result =
            analysis::editedRecovery(quantities[k].quantity, series, g_Window_First, lengths,
                                     interval, stats, references[k]);
        if (!baselineApply(f, quantities[k], result)) {
            return;
        }
    }
    if (baselineNoPhase(g_Post_Rest_Minutes) || baselineNoPhase(g_Pre_Rest_Minutes)) {
        for (const int i : {19, 20, 21, 34, 35, 39}) {
            f.Label17[i].setCaption(QStringLiteral("---"));
        }
    }
    f.setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace mainwindow
