#include "analysis/RestReference.h"

#include <cmath>

#include "platform/Dora.h"

namespace analysis {

namespace {

// A sample without any value: left out of the minute's mean and stepped over before the walk.
constexpr int kNoValue = 254;

bool inSeries(const SampleSeries& series, qint32 index) {
    return index >= 0 && std::size_t(index) < series.spo2.size() &&
           std::size_t(index) < series.pulse.size();
}

int nearestMean(qint32 sum, qint32 count) {
    return static_cast<int>(std::nearbyint(double(sum) / count));
}

std::optional<RestReference> minuteMean(const SampleSeries& series, qint32 walkStart,
                                        int interval) {
    const auto from = static_cast<qint32>(std::nearbyint(walkStart - 60.0 / interval));
    qint32 spo2Sum = 0;
    qint32 pulseSum = 0;
    qint32 count = 0;
    for (qint32 j = walkStart; j >= from; --j) {
        if (inSeries(series, j) && series.spo2[j] != kNoValue) {
            spo2Sum += series.spo2[j];
            pulseSum += series.pulse[j];
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return RestReference{nearestMean(spo2Sum, count), nearestMean(pulseSum, count)};
}

std::optional<RestReference> sampleBeforeWalkStart(const SampleSeries& series, qint32 walkStart) {
    qint32 k = walkStart - 1;
    if (!inSeries(series, k)) {
        return std::nullopt;
    }
    while (series.spo2[k] == kNoValue && k > 0) {
        --k;
    }
    if (series.spo2[k] == kNoValue) {
        return std::nullopt;
    }
    return RestReference{series.spo2[k], series.pulse[k]};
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
    if (stats.restValid == 0) {
        return std::nullopt;
    }
    if (method == 1) {
        return RestReference{nearestMean(stats.restSpo2Sum, stats.restValid),
                             nearestMean(stats.restPulseSum, stats.restValid)};
    }
    return RestReference{stats.rest.spo2Max, stats.rest.pulseMin};
}

}  // namespace analysis
