/*
 * Works out the plot step between neighbouring samples, keeping the end of the data apart from a
 * step of zero.
 */
#include "graphs/MarkerSteps.h"

#include "common/LiveGraphScale.h"

namespace graphs {

std::optional<double> markerStep(const std::vector<int>& spo2, const std::vector<int>& pulse,
                                 const std::vector<QString>& times, int i, int interval) {
    const int* nextSpo2 = seriesAt(spo2, i + 1);
    const int* nextPulse = seriesAt(pulse, i + 1);
    if (nextSpo2 == nullptr || nextPulse == nullptr || (*nextSpo2 == 0 && *nextPulse == 0)) {
        return std::nullopt;
    }
    const QString* time = seriesAt(times, i);
    const QString* nextTime = seriesAt(times, i + 1);
    if (time == nullptr || nextTime == nullptr || interval == 0) {
        // A missing time or a zero interval leaves the position where it is, but the walk goes on.
        return 0.0;
    }
    const int t0 = live::sampleSeconds(*time);
    int t1 = live::sampleSeconds(*nextTime);
    if (t0 > t1) {
        // From 23:59:58 to 00:00:03 this gives 86403 - 86398 = 5 seconds, one step at interval 5.
        t1 += 86400;
    }
    return static_cast<double>(t1 - t0) / interval;
}

}  // namespace graphs
