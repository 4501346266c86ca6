/*
 * Copies program-wide variables and Borg box texts into plain values the analysis can work on, and
 * carries the results back. analyseOverBorgBoxes is the round trip: it snapshots both box kinds,
 * runs analyseWalkTest on copies, then writes back the differences. The other functions fill a
 * layout or a PublishInput, and takeSavedRecoveryEdits also updates the live recovery edit
 * globals.
 */
#include "analysis/AnalysisSources.h"

#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SkipOnFailure.h"
#include "store/ShownTest.h"

namespace analysis {

BorgPhaseLayout programBorgLayout() {
    BorgPhaseLayout layout;
    layout.preSteps = g_Pre_Rest_Steps;
    layout.walkSteps = g_Walk_Steps;
    layout.postSteps = g_Post_Rest_Steps;
    layout.postStep = g_Post_Rest_Step;
    layout.preSamples = g_Pre_Rest_Samples;
    layout.preShortfall = g_Pre_Rest_Shortfall;
    layout.postSamples = g_Post_Rest_Samples;
    layout.tailShortfall = g_Tail_Shortfall;
    return layout;
}

BorgBoxTexts readBorgBoxes(const platform::ControlArray<platform::TextBox>& boxes) {
    BorgBoxTexts texts;
    for (int i = 0; i < 75; ++i) {
        // A null pointer leaves the slot as the empty string it was built with, so indexes stay
        // aligned with the boxes.
        if (const platform::TextBox* box = boxes.at(i)) {
            texts[i] = box->text();
        }
    }
    return texts;
}

void writeBorgBoxes(platform::ControlArray<platform::TextBox>& boxes, const BorgBoxTexts& before,
                    const BorgBoxTexts& after) {
    for (int i = 0; i < 75; ++i) {
        // Only changed texts are set, so a box the analysis left alone is not touched at all.
        if (before[i] != after[i]) {
            shell::skipOnFailure([&] { boxes[i].setText(after[i]); });
        }
    }
}

void takeSavedRecoveryEdits(PublishInput& in) {
    in.spo2Edit = {g_Saved_Spo2_Recovery_Ref, g_Saved_Spo2_Recovery_Value,
                   g_Saved_Spo2_Recovery_Time.trimmed()};
    in.pulseEdit = {g_Saved_Pulse_Recovery_Ref, g_Saved_Pulse_Recovery_Value,
                    g_Saved_Pulse_Recovery_Time.trimmed()};
    // Both edits in the input are replaced above in either case, but the globals change only for
    // an edit that exists; otherwise they keep their earlier values.
    if (in.spo2Edit.exists()) {
        g_Spo2_Recovery_Ref = in.spo2Edit.ref;
        g_Spo2_Recovery_Value = in.spo2Edit.value;
        g_Spo2_Recovery_Time_Text = in.spo2Edit.time;
    }
    if (in.pulseEdit.exists()) {
        g_Pulse_Recovery_Ref = in.pulseEdit.ref;
        g_Pulse_Recovery_Value = in.pulseEdit.value;
        g_Pulse_Recovery_Time_Text = in.pulseEdit.time;
    }
}

EngineResult analyseOverBorgBoxes(const EngineInput& in,
                                  platform::ControlArray<platform::TextBox>& chestBoxes,
                                  platform::ControlArray<platform::TextBox>& legBoxes) {
    const BorgBoxTexts chestBefore = readBorgBoxes(chestBoxes);
    const BorgBoxTexts legsBefore = readBorgBoxes(legBoxes);
    // The analysis works on these copies; the untouched snapshots are what writeBorgBoxes compares
    // against afterwards.
    BorgBoxTexts chest = chestBefore;
    BorgBoxTexts legs = legsBefore;
    EngineResult r = analyseWalkTest(in, chest, legs);
    writeBorgBoxes(chestBoxes, chestBefore, chest);
    writeBorgBoxes(legBoxes, legsBefore, legs);
    return r;
}

PublishInput publishInput(const EngineInput& in, const EngineResult& r,
                          const QString& preRestMinutes, const QString& postRestMinutes) {
    PublishInput out;
    out.pass = in.pass;
    // Only the address is kept, so the EngineResult must outlive the returned PublishInput; never
    // pass a temporary here.
    out.result = &r;
    out.first = in.first;
    out.interval = in.interval;
    out.preRestMinutes = preRestMinutes;
    out.postRestMinutes = postRestMinutes;
    return out;
}

}  // namespace analysis
