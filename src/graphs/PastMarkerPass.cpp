#include "graphs/PastMarkerPass.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "live/LiveGraphScale.h"

namespace graphs {

namespace {

constexpr int kPastMarkRest = 355;

template <class T>
const T* pastMarkAt(const std::vector<T>& series, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < series.size() ? &series[i] : nullptr;
}

double pastHatchDivisor(int interval) {
    switch (interval) {
        case 1:
            return 180;
        case 2:
            return 300;
        default:
            return 400;
    }
}

}  // namespace

PastMarkerPass pastMarkerPass(const PastMarkerInput& in) {
    PastMarkerPass out;
    const double ratio = in.samples / pastHatchDivisor(in.interval);
    int marked = 0;
    int sinceLine = 0;
    double x = in.firstX;
    // The index is held in 16 bits.
    const long long last =
        std::min<long long>(static_cast<long long>(in.windowFirst) + in.samples - 1,
                            std::numeric_limits<qint16>::max());
    for (long long n = in.windowFirst; n <= last; ++n) {
        const int i = static_cast<int>(n);
        const QString* time = pastMarkAt(in.times, i);
        if (time == nullptr || time->isEmpty() || (in.rangeComplete && in.rangeEndSample == i) ||
            in.noValidData) {
            break;
        }
        ++out.samplesVisited;
        if (i != 0 && i == in.walkStopSample) {
            out.markers.push_back({PastMarkerKind::WalkStop, x});
        }
        if (i != 0 && i == in.spo2RecoveryIndex) {
            out.markers.push_back({PastMarkerKind::Spo2Recovery, x});
        }
        if (i != 0 && i == in.pulseRecoveryIndex) {
            out.markers.push_back({PastMarkerKind::PulseRecovery, x});
        }
        const int* mark = pastMarkAt(in.marked, i);
        if (mark != nullptr && *mark == kPastMarkRest) {
            ++marked;
            ++sinceLine;
            if (sinceLine >= ratio || marked == 1) {
                sinceLine = 0;
                out.markers.push_back({PastMarkerKind::Hatch, x});
            }
        }
        const int* nextSpo2 = pastMarkAt(in.spo2, i + 1);
        const int* nextPulse = pastMarkAt(in.pulse, i + 1);
        if (nextSpo2 == nullptr || nextPulse == nullptr || (*nextSpo2 == 0 && *nextPulse == 0)) {
            break;
        }
        const QString* nextTime = pastMarkAt(in.times, i + 1);
        if (nextTime != nullptr && in.interval != 0) {
            const int t0 = live::sampleSeconds(*time);
            int t1 = live::sampleSeconds(*nextTime);
            if (t0 > t1) {
                t1 += 86400;
            }
            x += static_cast<double>(t1 - t0) / in.interval;
        }
    }
    return out;
}

}  // namespace graphs
