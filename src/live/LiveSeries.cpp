#include "live/LiveSeries.h"

#include <algorithm>

#include "platform/Dora.h"

namespace live {

void LiveSeries::store(int index, int spo2Value, int pulseValue, const QString& timeText) {
    if (index < 0) {
        return;
    }
    const auto needed = static_cast<std::size_t>(index) + 1;
    if (spo2.size() < needed) {
        spo2.resize(needed, 0);
    }
    if (pulse.size() < needed) {
        pulse.resize(needed, 0);
    }
    if (time.size() < needed) {
        time.resize(needed);
    }
    spo2[index] = spo2Value;
    pulse[index] = pulseValue;
    time[index] = timeText;
}

QString LiveSeries::lastTime() const {
    const int last = count - 1;
    return last >= 0 && static_cast<std::size_t>(last) < time.size() ? time[last] : QString();
}

bool LiveSeries::repeatsLastSecond(const QString& stamp) const {
    return count >= 2 && lastTime() == stamp;
}

void fillGap(LiveSeries& series, const GapFill& fill, int& gapFilled) {
    if (series.count <= 3) {
        return;
    }
    // An interval under a second would never move on.
    const int interval = std::max(1, fill.commIntervalSec);
    int stampSec = platform::dora::Time2Num(fill.stamp());
    int t = platform::dora::Time2Num(series.lastTime());
    // Across midnight the difference is negative: no gap.
    if (stampSec - t <= interval) {
        gapFilled = 0;
        return;
    }
    do {
        fill.letEventsRun();
        // The index moves on before the write, so a record taken meanwhile keeps its own.
        series.count += 1;
        t += interval;
        series.store(series.count - 1, 255, 255, platform::dora::Num2Time(t));
        gapFilled = 1;
        fill.letEventsRun();
        stampSec = platform::dora::Time2Num(fill.stamp());
    } while (stampSec > t + fill.sampleIntervalSec);
}

}  // namespace live
