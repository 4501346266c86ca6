#include "analysis/PhaseWindows.h"

#include <algorithm>
#include <cmath>

#include "analysis/BorgInputBoxes.h"
#include "platform/Dora.h"

namespace analysis {

namespace {

// The sample counts at which each extreme was last replaced; 0 when never.
struct ExtremePositions {
    qint32 spo2Max = 0;
    qint32 spo2Min = 0;
    qint32 pulseMax = 0;
    qint32 pulseMin = 0;
};

// Only a strictly greater or smaller value replaces an extreme, so the earliest one stays.
void updateExtremes(Extremes& e, ExtremePositions& at, qint32 count, int spo2, int pulse) {
    if (spo2 > e.spo2Max) {
        e.spo2Max = spo2;
        at.spo2Max = count;
    }
    if (spo2 < e.spo2Min) {
        e.spo2Min = spo2;
        at.spo2Min = count;
    }
    if (pulse > e.pulseMax) {
        e.pulseMax = pulse;
        at.pulseMax = count;
    }
    if (pulse < e.pulseMin) {
        e.pulseMin = pulse;
        at.pulseMin = count;
    }
}

// Walk and recovery times: the count at the update times the interval; empty when never set.
QString countedTime(qint32 count, int interval) {
    return count == 0 ? QString() : platform::dora::Num2Time(count * interval);
}

void setCountedTimes(TimedExtremes& e, const ExtremePositions& at, int interval) {
    e.spo2MaxTime = countedTime(at.spo2Max, interval);
    e.spo2MinTime = countedTime(at.spo2Min, interval);
    e.pulseMaxTime = countedTime(at.pulseMax, interval);
    e.pulseMinTime = countedTime(at.pulseMin, interval);
}

// Rest times count back from the walk start; one never set lies one interval before the rest.
void setRestTimes(TimedExtremes& e, const ExtremePositions& at, qint32 restSamples, int interval) {
    using platform::dora::Num2Time;
    e.spo2MaxTime = Num2Time((restSamples - at.spo2Max) * interval);
    e.spo2MinTime = Num2Time((restSamples - at.spo2Min) * interval);
    e.pulseMaxTime = Num2Time((restSamples - at.pulseMax) * interval);
    e.pulseMinTime = Num2Time((restSamples - at.pulseMin) * interval);
}

// Calls `reading` for every sample from..to that is a reading; the indexes outside the series
// are samples without one.
template <class Reading>
void phaseEachReading(const SampleSeries& series, qint32 from, qint32 to, Reading reading) {
    const qint32 size = qint32(std::min(series.spo2.size(), series.pulse.size()));
    const int* spo2 = series.spo2.data();
    const int* pulse = series.pulse.data();
    for (qint32 i = std::max(from, 0); i <= std::min(to, size - 1); ++i) {
        if (isValidSample(spo2[i])) {
            reading(i, spo2[i], pulse[i]);
        }
    }
}

qint32 nearestSamples(double value) {
    return static_cast<qint32>(std::nearbyint(value));
}

}  // namespace

PhaseLengths phaseLengths(const PhaseLengthInputs& in) {
    PhaseLengths lengths;
    const auto pre = phaseMinutes(in.preRestMinutes);
    const auto walk = phaseMinutes(in.walkMinutes);
    if (pre && walk && in.interval != 0) {
        lengths.rest = nearestSamples(*pre * 60.0 / in.interval - in.preRestShortfall);
        lengths.walk = nearestSamples(*walk * 60.0 / in.interval);
    } else if (in.interval == 1 || in.interval == 2) {
        lengths.rest = 180 / in.interval - in.preRestShortfall;
        lengths.walk = 360 / in.interval;
    } else if (in.interval == 4) {
        using platform::dora::Time2Num;
        lengths.rest = nearestSamples(Time2Num(in.preRestMinutes) / 4.0 - in.preRestShortfall);
        lengths.walk = nearestSamples(Time2Num(in.walkMinutes) / 4.0);
    }
    lengths.recovery = in.postRestSamples;
    if (const auto post = phaseMinutes(in.postRestMinutes); post && in.interval != 0) {
        lengths.recoveryColumn = nearestSamples(*post * 60.0 / in.interval);
    }
    lengths.extension = std::max<qint32>(in.spanSamples + in.windowSamples, 0);
    return lengths;
}

PhaseStatistics phaseStatistics(const SampleSeries& series, qint32 first,
                                const PhaseLengths& lengths, int interval) {
    return phaseStatistics(series, first, lengths, interval, lengths.last(first));
}

PhaseStatistics phaseStatistics(const SampleSeries& series, qint32 first,
                                const PhaseLengths& lengths, int interval, qint32 rangeLast) {
    PhaseStatistics s;
    ExtremePositions restAt;
    ExtremePositions walkAt;
    ExtremePositions recoveryAt;
    // The whole range shows no times.
    ExtremePositions wholeAt;
    // Each phase is a stretch of the range; a sample belongs to the first phase whose end it
    // does not pass, so an empty phase takes nothing from the next.
    const qint32 restEnd = std::max(first - 1, std::min(lengths.walkStart(first), rangeLast));
    const qint32 walkEnd = std::max(restEnd, std::min(lengths.walkEnd(first), rangeLast));
    // The recovery extremes follow the protocol's recovery minutes at every interval; the
    // samples the range takes in after them count for the whole range only.
    const qint32 column = lengths.recoveryColumn >= 0 ? lengths.recoveryColumn : lengths.recovery;
    const qint32 recoveryEnd =
        std::max(walkEnd, std::min(lengths.walkEnd(first) + column, rangeLast));
    const qint32 rangeEnd = std::max(recoveryEnd, rangeLast);
    s.restSamples = restEnd - first + 1;
    s.walkSamples = walkEnd - restEnd;
    s.recoverySamples = recoveryEnd - walkEnd;
    const auto whole = [&](int spo2, int pulse) {
        updateExtremes(s.whole, wholeAt, 0, spo2, pulse);
    };
    phaseEachReading(series, first, restEnd, [&](qint32 i, int spo2, int pulse) {
        s.restSpo2Sum += spo2;
        s.restPulseSum += pulse;
        ++s.restValid;
        updateExtremes(s.rest, restAt, i - first + 1, spo2, pulse);
        whole(spo2, pulse);
    });
    phaseEachReading(series, restEnd + 1, walkEnd, [&](qint32 i, int spo2, int pulse) {
        updateExtremes(s.walk, walkAt, i - restEnd, spo2, pulse);
        whole(spo2, pulse);
    });
    phaseEachReading(series, walkEnd + 1, recoveryEnd, [&](qint32 i, int spo2, int pulse) {
        updateExtremes(s.recovery, recoveryAt, i - walkEnd, spo2, pulse);
        whole(spo2, pulse);
    });
    phaseEachReading(series, recoveryEnd + 1, rangeEnd,
                     [&](qint32, int spo2, int pulse) { whole(spo2, pulse); });
    setRestTimes(s.rest, restAt, s.restSamples, interval);
    setCountedTimes(s.walk, walkAt, interval);
    setCountedTimes(s.recovery, recoveryAt, interval);
    return s;
}

}  // namespace analysis
