/*
 * Walks the past test's samples once from windowFirst with a running x that markerStep advances,
 * and collects a marker wherever a sample is the walk stop, a recovery point or a rest sample due
 * for a hatch line. An empty time, the end of a complete range or a missing step ends the walk.
 * Nothing is drawn here: the caller gets positions and the count of samples visited.
 */
#include "graphs/PastMarkerPass.h"
#include "graphs/MarkerSteps.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "common/LiveGraphScale.h"

namespace graphs {

namespace {

constexpr int kPastMarkRest = 355;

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
    // 600 samples at interval 1 give 600 / 180 = 3.33: a line on the first marked sample, then on
    // every fourth.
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
        const QString* time = seriesAt(in.times, i);
        if (time == nullptr || time->isEmpty() || (in.rangeComplete && in.rangeEndSample == i) ||
            in.noValidData) {
            break;
        }
        ++out.samplesVisited;
        // Index 0 means none, so sample 0 never gets this marker.
        if (i != 0 && i == in.walkStopSample) {
            out.markers.push_back({PastMarkerKind::WalkStop, x});
        }
        if (i != 0 && i == in.spo2RecoveryIndex) {
            out.markers.push_back({PastMarkerKind::Spo2Recovery, x});
        }
        if (i != 0 && i == in.pulseRecoveryIndex) {
            out.markers.push_back({PastMarkerKind::PulseRecovery, x});
        }
        const int* mark = seriesAt(in.marked, i);
        if (mark != nullptr && *mark == kPastMarkRest) {
            ++marked;
            ++sinceLine;
            if (sinceLine >= ratio || marked == 1) {
                sinceLine = 0;
                out.markers.push_back({PastMarkerKind::Hatch, x});
            }
        }
        const std::optional<double> step = markerStep(in.spo2, in.pulse, in.times, i, in.interval);
        if (!step) {
            break;
        }
        // Added after the markers, which therefore lie at their own sample's x.
        x += *step;
    }
    return out;
}

}  // namespace graphs
