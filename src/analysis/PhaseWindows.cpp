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

qint32 nearestSamples(double value) {
    return static_cast<qint32>(std::nearbyint(value));
}

}  // namespace

bool isValidSample(int spo2) {
    return spo2 >= 20 && spo2 <= 100;
}

bool isValidSampleAt(const SampleSeries& series, qint32 index) {
    return index >= 0 && std::size_t(index) < series.spo2.size() &&
           std::size_t(index) < series.pulse.size() && isValidSample(series.spo2[index]);
}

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
    const qint32 walkStart = lengths.walkStart(first);
    const qint32 walkEnd = lengths.walkEnd(first);
    const qint32 recoveryEnd = lengths.last(first);
    for (qint32 i = first; i <= rangeLast; ++i) {
        const bool valid = isValidSampleAt(series, i);
        const int spo2 = valid ? series.spo2[i] : 0;
        const int pulse = valid ? series.pulse[i] : 0;
        if (i <= walkStart) {
            ++s.restSamples;
            if (valid) {
                s.restSpo2Sum += spo2;
                s.restPulseSum += pulse;
                ++s.restValid;
                updateExtremes(s.rest, restAt, s.restSamples, spo2, pulse);
            }
        } else if (i <= walkEnd) {
            ++s.walkSamples;
            if (valid) {
                updateExtremes(s.walk, walkAt, s.walkSamples, spo2, pulse);
            }
        } else if (i <= recoveryEnd) {
            ++s.recoverySamples;
            if (valid) {
                updateExtremes(s.recovery, recoveryAt, s.recoverySamples, spo2, pulse);
            }
        }
        if (valid) {
            updateExtremes(s.whole, wholeAt, 0, spo2, pulse);
        }
    }
    setRestTimes(s.rest, restAt, s.restSamples, interval);
    setCountedTimes(s.walk, walkAt, interval);
    setCountedTimes(s.recovery, recoveryAt, interval);
    return s;
}

}  // namespace analysis
