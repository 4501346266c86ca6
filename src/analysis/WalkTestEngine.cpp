/*
 * Runs one walk-test analysis in dependent steps: phase statistics first, then the rest reference
 * drawn from them, then the recovery points measured against that reference, and last the Borg
 * values. The shown and past passes share one path, while the live pass picks its displayed base
 * and its Borg reading by how far the recording has come. The phase lengths are an input, and for
 * a live measurement they can be worked out here beforehand.
 */
#include "analysis/WalkTestEngine.h"

#include <cmath>

#include "analysis/RestReference.h"
#include "common/BorgInputBoxes.h"

namespace analysis {

namespace {

ReferenceValues engineMethodReference(const EngineInput& in, const PhaseStatistics& stats,
                                      const PhaseLengths& lengths) {
    const std::optional<RestReference> taken =
        restReference(in.method, in.series, in.first, lengths, in.interval, in.testDate, stats);
    if (taken) {
        return {taken->spo2, taken->pulse, true};
    }
    // The failed rules leave their start values: an untouched rest minimum pulse is 330.
    if (in.method == 2) {
        return {stats.rest.spo2Max, stats.rest.pulseMin, false};
    }
    // For the other methods a failed rule leaves both values at 0, with taken false.
    return {};
}

// Before its first walk sample the live measurement shows the rest's running extremes.
ReferenceValues engineRunningRest(const PhaseStatistics& stats) {
    // With no valid rest reading the extremes still hold their start values, so zeros marked as
    // not taken are returned instead.
    if (stats.restValid == 0) {
        return {};
    }
    return {stats.rest.spo2Max, stats.rest.pulseMin, true};
}

// The live measurement examines the recovery boxes at every sample from the first, while the
// walk's extremes still hold their start values, and again once the walk boxes were read.
BorgValues engineLiveBorg(BorgBoxTexts& boxes, const BorgPhaseLayout& layout,
                          const EngineResult& r) {
    BorgValues values;
    if (r.restReached()) {
        restBorg(boxes, layout, values);
    }
    if (r.walkReached()) {
        walkBorg(boxes, layout, values);
    }
    recoveryBorg(boxes, layout, values);
    // With a rest length of 0 or more this test runs at every call, even after the walk has begun;
    // a negative length drops it once the walk is reached.
    if (r.lengths.rest >= 0 || !r.walkReached()) {
        borgRecoveryTest(boxes, layout, BorgExtremes{}, values);
    }
    // Must follow walkBorg, since the walk extremes passed here come from the values gathered so
    // far.
    if (r.walkReached()) {
        borgRecoveryTest(boxes, layout, values.walk, values);
    }
    return values;
}

}  // namespace

EngineResult analyseWalkTest(const EngineInput& in, BorgBoxTexts& chest, BorgBoxTexts& legs) {
    EngineResult r;
    r.lengths = in.lengths;
    // Only the overload with a scan can reuse statistics of settled samples; without one the whole
    // series is read on each call.
    r.stats = in.scan != nullptr
                  ? phaseStatistics(in.series, in.first, in.lengths, in.interval, in.rangeLast,
                                    in.settled, *in.scan)
                  : phaseStatistics(in.series, in.first, in.lengths, in.interval, in.rangeLast);
    r.reference = engineMethodReference(in, r.stats, in.lengths);
    if (in.pass == AnalysisPass::Live) {
        r.baseShown = r.walkReached();
        r.base = r.baseShown ? r.reference : engineRunningRest(r.stats);
    } else {
        r.baseShown = r.recoveryReached();
        r.base = r.reference;
    }
    // Recovery is judged against the method's reference, not against base, which in a live pass
    // may still hold running extremes.
    if (r.reference.taken) {
        const RestReference ref{r.reference.spo2, r.reference.pulse};
        r.spo2 = spo2Recovery(in.series, in.first, in.lengths, in.interval, ref, r.stats.walk);
        r.pulse = pulseRecovery(in.series, in.first, in.lengths, in.interval, ref, r.stats.walk);
    }
    if (in.pass == AnalysisPass::Live) {
        r.chest = engineLiveBorg(chest, in.borg, r);
        r.legs = engineLiveBorg(legs, in.borg, r);
    } else {
        r.chest = borgValues(chest, in.borg);
        r.legs = borgValues(legs, in.borg);
    }
    return r;
}

std::optional<int> phaseSamples(const QString& minutes, int interval) {
    const std::optional<int> whole = phaseMinutes(minutes);
    if (!whole || interval == 0) {
        return std::nullopt;
    }
    // Under the default rounding mode halves go to the even number: at interval 8, 1 minute gives
    // 7.5 and becomes 8 samples, while 3 minutes give 22.5 and become 22.
    return static_cast<int>(std::nearbyint(*whole * 60.0 / interval));
}

PhaseLengths livePhaseLengths(const LiveLengthInputs& in) {
    int post = 0;
    if (const std::optional<int> samples = phaseSamples(in.postRestMinutes, in.interval)) {
        // The kept length stands in only at intervals 1, 2 and 4; at any other interval unreadable
        // minutes leave a recovery of 0.
        post = *samples;
    } else if (in.interval == 1 || in.interval == 2 || in.interval == 4) {
        post = in.keptPostRestSamples;
    }
    PhaseLengths lengths = phaseLengths(
        {in.preRestMinutes, in.walkMinutes, in.interval, in.preRestShortfall, post, 0, 0, {}});
    // The walk counts as reached once its first sample, the one after the rest, is stored: a rest
    // of 60 needs 61 samples.
    const bool walkReached = lengths.walk >= 1 && lengths.rest + 1 <= in.samples;
    if (in.afterTest && walkReached) {
        // With 500 samples from first 1 and phases of 60, 360 and 60, the extension is 501 - 480 =
        // 21.
        lengths.extension =
            in.samples + in.first - (lengths.rest + lengths.walk + lengths.recovery);
    }
    return lengths;
}

}  // namespace analysis
