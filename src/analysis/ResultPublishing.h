#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "analysis/WalkTestEngine.h"

// Publishing a walk-test analysis: the result labels of the main window and the launcher's
// store labels, written in a fixed order in which a later write replaces an earlier one.
namespace analysis {

enum class LabelTarget {
    Form2Label17,
    Form2Label30,
    Form2Label46,
    Form2Combo19,
    Form11Label15,
    Form11Label17,
    None
};
enum class WriteKind { Caption, Visible, ForeColor, Bold, Recompute };

// One step of the publishing. A Recompute step asks for the recovery against the edited
// reference of quantity `index` (0 SpO2, 1 pulse rate) and then sets its recovery index to
// `value`.
struct LabelWrite {
    LabelTarget target = LabelTarget::None;
    int index = 0;
    WriteKind kind = WriteKind::Caption;
    QString text;
    qint64 value = 0;
};

// A recovery edit saved with a test; none when its time is empty and both numbers are 0.
struct SavedRecoveryEdit {
    int ref = 0;
    int value = 0;
    QString time;

    bool exists() const { return !time.trimmed().isEmpty() || ref != 0 || value != 0; }
};

struct PublishInput {
    AnalysisPass pass = AnalysisPass::Shown;
    const EngineResult* result = nullptr;
    qint32 first = 0;
    int interval = 1;
    QString preRestMinutes;
    QString postRestMinutes;
    // The program's rest reference after the pass (the shown and live tests show it).
    int baseSpo2 = 0;
    int basePulse = 0;
    // Whether each kind's Borg values are shown (by display code, or by input mode live).
    bool chestShown = true;
    bool legsShown = true;
    SavedRecoveryEdit spo2Edit;
    SavedRecoveryEdit pulseEdit;
    bool editPanelEnabled = false;
    // The main window's oxygen flow, walking distance, reference distance and achievement.
    QString oxygen;
    QString distance;
    QString refDistance;
    QString achievement;
};

struct Publication {
    std::vector<LabelWrite> writes;
    // A past test's texts for its history slot: SpO2 recovery time and pair, pulse-rate
    // recovery time and pair, as its column showed them before any no-value text.
    QString historySpo2Recovery;
    QString historySpo2Pair;
    QString historyPulseRecovery;
    QString historyPulsePair;
};

// The past-test cell beside a result cell of the shown test; -1 for none.
int pastCounterpart(int element);

Publication publishResults(const PublishInput& in);

}  // namespace analysis
