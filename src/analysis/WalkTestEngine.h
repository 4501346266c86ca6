#pragma once

#include <QString>
#include <optional>

#include "analysis/BorgPhases.h"
#include "analysis/PhaseWindows.h"
#include "analysis/RecoveryTimes.h"

// One analysis of a walk test over a sample series, for the three sources that share its rules:
// the shown test, the live measurement and a past test in comparison.
namespace analysis {

enum class AnalysisPass { Shown, Live, Past };

// The rest reference as the program keeps it; taken is false when no reading stood behind it,
// and the values are then those of the failed rule.
struct ReferenceValues {
    int spo2 = 0;
    int pulse = 0;
    bool taken = false;
};

struct EngineInput {
    AnalysisPass pass = AnalysisPass::Shown;
    SampleSeries series;
    qint32 first = 0;
    PhaseLengths lengths;
    // The last sample walked; the recovery may end before it or after it.
    qint32 rangeLast = 0;
    int interval = 1;
    QString testDate;
    int method = 0;
    BorgPhaseLayout borg;
    // A growing series whose samples before `settled` no longer change: their statistics are
    // kept in `scan` and read only once.
    PhaseScan* scan = nullptr;
    qint32 settled = 0;
};

struct EngineResult {
    PhaseLengths lengths;
    PhaseStatistics stats;
    // By the method, from the finished rest.
    ReferenceValues reference;
    // The reference g_Base_Spo2 and g_Base_Pulse end with, and whether the recovery-edit panel's
    // labels show it: the live measurement holds the rest's running extremes until the walk.
    ReferenceValues base;
    bool baseShown = false;
    // None when no reference was taken: the recovery cannot be judged.
    std::optional<RecoveryPoint> spo2;
    std::optional<RecoveryPoint> pulse;
    BorgValues chest;
    BorgValues legs;

    bool restReached() const { return stats.restSamples > 0; }
    bool walkReached() const { return stats.walkSamples > 0; }
    bool recoveryReached() const { return stats.recoverySamples > 0; }
};

// The Borg boxes get "0" where an empty one takes part (a past test's stored values never are).
EngineResult analyseWalkTest(const EngineInput& in, BorgBoxTexts& chest, BorgBoxTexts& legs);

// Samples of a phase of the given minutes, none for minutes that are no number or no interval.
std::optional<int> phaseSamples(const QString& minutes, int interval);

// The live measurement of `samples` stored samples from `first`: its recovery is as long as
// its minutes (the kept length when they are no number), and after the planned test time it
// reaches to the end of the range.
struct LiveLengthInputs {
    QString preRestMinutes;
    QString walkMinutes;
    QString postRestMinutes;
    int interval = 1;
    int preRestShortfall = 0;
    int keptPostRestSamples = 0;
    qint32 first = 0;
    qint32 samples = 0;
    bool afterTest = false;
};
PhaseLengths livePhaseLengths(const LiveLengthInputs& in);

}  // namespace analysis
