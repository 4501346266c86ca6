/*
 * Works out the resting SpO2 and pulse rate that the recovery searches compare against.
 * restReference passes method 0 on to preWalkReference, which reads the samples before the walk,
 * and takes the other methods from rest statistics gathered beforehand. Where readings are lacking
 * the result is empty, not a number, and callers must test for that.
 */
#include "analysis/RestReference.h"

#include <cmath>

#include "platform/Dora.h"

namespace analysis {

namespace {

bool inSeries(const SampleSeries& series, qint32 index) {
    return index >= 0 && std::size_t(index) < series.spo2.size() &&
           std::size_t(index) < series.pulse.size();
}

// A sample whose SpO2 and pulse rate are both readings; a code stands for neither.
bool fullReading(const SampleSeries& series, qint32 index) {
    return inSeries(series, index) && isValidSample(series.spo2[index]) &&
           isPulseReading(series.pulse[index]);
}

int nearestMean(qint32 sum, qint32 count) {
    // The count must not be 0; callers check it first. In the default rounding mode halves go to
    // the even number: 193 over 2 readings is 96.5 and gives 96.
    return static_cast<int>(std::nearbyint(double(sum) / count));
}

// The SpO2 readings of the minute make its SpO2 mean and the pulse rates among them its pulse
// mean; a no-value code is left out of both.
std::optional<RestReference> minuteMean(const SampleSeries& series, qint32 walkStart,
                                        int interval) {
    // Both ends are read: at interval 1 and walk start 180 the samples 120 to 180 count, 61 in
    // all. The caller's test for 60 seconds of rest keeps an interval of 0 out of this division.
    const auto from = static_cast<qint32>(std::nearbyint(walkStart - 60.0 / interval));
    qint32 spo2Sum = 0;
    qint32 spo2Count = 0;
    qint32 pulseSum = 0;
    qint32 pulseCount = 0;
    for (qint32 j = walkStart; j >= from; --j) {
        if (!isValidSampleAt(series, j)) {
            continue;
        }
        spo2Sum += series.spo2[j];
        ++spo2Count;
        if (isPulseReading(series.pulse[j])) {
            pulseSum += series.pulse[j];
            ++pulseCount;
        }
    }
    if (spo2Count == 0 || pulseCount == 0) {
        return std::nullopt;
    }
    return RestReference{nearestMean(spo2Sum, spo2Count), nearestMean(pulseSum, pulseCount)};
}

std::optional<RestReference> sampleBeforeWalkStart(const SampleSeries& series, qint32 walkStart) {
    for (qint32 k = walkStart - 1; inSeries(series, k); --k) {
        if (fullReading(series, k)) {
            return RestReference{series.spo2[k], series.pulse[k]};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<RestReference> preWalkReference(const SampleSeries& series, qint32 first,
                                              const PhaseLengths& lengths, int interval,
                                              const QString& testDate) {
    using platform::dora::JDate2Num;
    if (lengths.walk <= 0) {
        return std::nullopt;
    }
    const qint32 walkStart = lengths.walkStart(first);
    // The comparison is strict, so a test dated 2010/04/01 itself still takes the single sample.
    const bool minuteRule = JDate2Num(QStringLiteral("2010/04/01")) < JDate2Num(testDate);
    if (minuteRule && lengths.rest * interval >= 60) {
        return minuteMean(series, walkStart, interval);
    }
    return sampleBeforeWalkStart(series, walkStart);
}

std::optional<RestReference> restReference(int method, const SampleSeries& series, qint32 first,
                                           const PhaseLengths& lengths, int interval,
                                           const QString& testDate, const PhaseStatistics& stats) {
    if (method == 0) {
        return preWalkReference(series, first, lengths, interval, testDate);
    }
    // Both methods below need this: the mean would divide by 0, and the extremes would still be
    // their start values 0 and 330.
    if (stats.restValid == 0 || stats.restPulseValid == 0) {
        return std::nullopt;
    }
    if (method == 1) {
        return RestReference{nearestMean(stats.restSpo2Sum, stats.restValid),
                             nearestMean(stats.restPulseSum, stats.restPulseValid)};
    }
    // Recovery asks for an SpO2 at or above and a pulse rate at or below the reference, so this
    // pair is the strictest the rest readings offer.
    return RestReference{stats.rest.spo2Max, stats.rest.pulseMin};
}

}  // namespace analysis
