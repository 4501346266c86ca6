#include "longrec/LongRecTrendWalk.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "live/LiveGraphScale.h"

namespace longrec {

namespace {

constexpr int kWalkNoValue = 254;
constexpr int kWalkDaySeconds = 86400;
// A step of more than this many intervals is a pause in the recording.
constexpr double kWalkGapIntervals = 3.0;

int walkValue(const std::vector<int>& values, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[i] : 0;
}

const QString& walkTime(const std::vector<QString>& times, int i) {
    static const QString none;
    return i >= 0 && static_cast<std::size_t>(i) < times.size() ? times[i] : none;
}

}  // namespace

void trendWalk(const TrendWalkSeries& series, int lastSample, int interval, bool invalid,
               store::PlotArray<QString>& xTime,
               const std::function<void(const TrendWalkStep&)>& take) {
    // A sample count beyond the series (a damaged file) walks no further than the series.
    const std::size_t samples =
        std::min(static_cast<std::size_t>(std::max(lastSample, 0)), series.time.size());
    xTime.assign(samples * 10 + 1, QString());
    double x = 0;
    double step = 0;
    bool gap = false;
    bool first = true;
    int last = 0;
    std::optional<int> nextSeconds;
    for (int i = 0; i <= lastSample; ++i) {
        const QString& time = walkTime(series.time, i);
        if (time.isEmpty() || invalid) {
            break;
        }
        const int spo2 = walkValue(series.spo2, i);
        const int pulse = walkValue(series.pulse, i);
        if (spo2 >= 20 && spo2 <= 100 && pulse != kWalkNoValue && !gap) {
            take({first ? TrendWalkStep::Kind::Start : TrendWalkStep::Kind::Join, x, spo2, pulse});
            first = false;
            last = i;
        } else {
            take({TrendWalkStep::Kind::Lift, x, walkValue(series.spo2, last),
                  walkValue(series.pulse, last)});
        }
        const double p = std::nearbyint(x);
        if (p >= 0 && p < static_cast<double>(xTime.size())) {
            xTime[static_cast<std::size_t>(p)] = time;
        }
        // The samples after the recording hold 0 in both values.
        if (walkValue(series.spo2, i + 1) == 0 && walkValue(series.pulse, i + 1) == 0) {
            break;
        }
        // The next sample's clock is read once, here and as the next t1.
        const int t1 = nextSeconds ? *nextSeconds : live::sampleSeconds(time);
        int t2 = live::sampleSeconds(walkTime(series.time, i + 1));
        nextSeconds = t2;
        if (t1 > t2) {
            t2 += kWalkDaySeconds;
        }
        if (interval != 0) {
            step = static_cast<double>(t2 - t1) / interval;
        }
        gap = step > kWalkGapIntervals;
        x += step;
    }
}

}  // namespace longrec
