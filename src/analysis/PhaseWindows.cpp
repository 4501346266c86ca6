#include "analysis/PhaseWindows.h"

#include <algorithm>
#include <cmath>

#include "common/BorgInputBoxes.h"
#include "platform/Dora.h"

namespace analysis {

namespace {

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
    if (!isPulseReading(pulse)) {
        return;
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

namespace {

// The last samples of the phases of the range first .. rangeLast. Each phase is a stretch of the
// range; a sample belongs to the first phase whose end it does not pass, so an empty phase takes
// nothing from the next. A sample keeps its phase as the range grows past it.
struct PhaseEnds {
    qint32 rest = 0;
    qint32 walk = 0;
    qint32 recovery = 0;
    qint32 range = 0;
};

PhaseEnds phaseEnds(qint32 first, const PhaseLengths& lengths, qint32 rangeLast) {
    PhaseEnds e;
    e.rest = std::max(first - 1, std::min(lengths.walkStart(first), rangeLast));
    e.walk = std::max(e.rest, std::min(lengths.walkEnd(first), rangeLast));
    // The recovery extremes follow the protocol's recovery minutes at every interval; the
    // samples the range takes in after them count for the whole range only.
    const qint32 column = lengths.recoveryColumn >= 0 ? lengths.recoveryColumn : lengths.recovery;
    e.recovery = std::max(e.walk, std::min(lengths.walkEnd(first) + column, rangeLast));
    e.range = std::max(e.recovery, rangeLast);
    return e;
}

// Takes the readings from..to (inside the series) into the scan's statistics.
void readPhases(const SampleSeries& series, qint32 first, const PhaseEnds& ends, qint32 from,
                qint32 to, PhaseScan& scan) {
    PhaseStatistics& s = scan.stats;
    phaseEachReading(series, from, to, [&](qint32 i, int spo2, int pulse) {
        if (i <= ends.rest) {
            s.restSpo2Sum += spo2;
            ++s.restValid;
            if (isPulseReading(pulse)) {
                s.restPulseSum += pulse;
                ++s.restPulseValid;
            }
            updateExtremes(s.rest, scan.restAt, i - first + 1, spo2, pulse);
        } else if (i <= ends.walk) {
            updateExtremes(s.walk, scan.walkAt, i - ends.rest, spo2, pulse);
        } else if (i <= ends.recovery) {
            updateExtremes(s.recovery, scan.recoveryAt, i - ends.walk, spo2, pulse);
        }
        // The whole range shows no times.
        ExtremePositions wholeAt;
        updateExtremes(s.whole, wholeAt, 0, spo2, pulse);
    });
}

PhaseStatistics finished(PhaseScan scan, qint32 first, const PhaseEnds& ends, int interval) {
    PhaseStatistics& s = scan.stats;
    s.restSamples = ends.rest - first + 1;
    s.walkSamples = ends.walk - ends.rest;
    s.recoverySamples = ends.recovery - ends.walk;
    setRestTimes(s.rest, scan.restAt, s.restSamples, interval);
    setCountedTimes(s.walk, scan.walkAt, interval);
    setCountedTimes(s.recovery, scan.recoveryAt, interval);
    return s;
}

bool scanHolds(const PhaseScan& scan, const SampleSeries& series, qint32 first,
               const PhaseLengths& lengths, qint32 from, qint32 settledEnd) {
    const qint32 column = lengths.recoveryColumn >= 0 ? lengths.recoveryColumn : lengths.recovery;
    if (!scan.valid || scan.first != first || scan.rest != lengths.rest ||
        scan.walk != lengths.walk || scan.column != column || scan.end > settledEnd) {
        return false;
    }
    if (scan.end <= from) {
        return true;
    }
    const auto a = std::size_t(from);
    const auto b = std::size_t(scan.end - 1);
    return series.spo2[a] == scan.firstSpo2 && series.spo2[b] == scan.lastSpo2 &&
           series.pulse[b] == scan.lastPulse;
}

}  // namespace

PhaseStatistics phaseStatistics(const SampleSeries& series, qint32 first,
                                const PhaseLengths& lengths, int interval, qint32 rangeLast) {
    const PhaseEnds ends = phaseEnds(first, lengths, rangeLast);
    PhaseScan scan;
    readPhases(series, first, ends, first, ends.range, scan);
    return finished(scan, first, ends, interval);
}

PhaseStatistics phaseStatistics(const SampleSeries& series, qint32 first,
                                const PhaseLengths& lengths, int interval, qint32 rangeLast,
                                qint32 settled, PhaseScan& scan) {
    const PhaseEnds ends = phaseEnds(first, lengths, rangeLast);
    const qint32 size = qint32(std::min(series.spo2.size(), series.pulse.size()));
    const qint32 from = std::max(first, 0);
    const qint32 settledEnd = std::max(from, std::min({settled, ends.range + 1, size}));
    if (!scanHolds(scan, series, first, lengths, from, settledEnd)) {
        scan = PhaseScan();
        scan.valid = true;
        scan.first = first;
        scan.rest = lengths.rest;
        scan.walk = lengths.walk;
        scan.column = lengths.recoveryColumn >= 0 ? lengths.recoveryColumn : lengths.recovery;
        scan.end = from;
    }
    readPhases(series, first, ends, scan.end, settledEnd - 1, scan);
    scan.end = settledEnd;
    if (settledEnd > from) {
        scan.firstSpo2 = series.spo2[std::size_t(from)];
        scan.lastSpo2 = series.spo2[std::size_t(settledEnd - 1)];
        scan.lastPulse = series.pulse[std::size_t(settledEnd - 1)];
    }
    PhaseScan rest = scan;
    readPhases(series, first, ends, settledEnd, ends.range, rest);
    return finished(rest, first, ends, interval);
}

}  // namespace analysis
