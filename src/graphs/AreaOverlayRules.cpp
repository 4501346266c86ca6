/*
 * Holds the overlay rules for the target heart-rate page: pen width, rest marking and marker
 * positions. The marker walk advances x by clock time through areaClockSteps, so a marker's place
 * depends on every sample visited before it.
 */
#include "graphs/AreaOverlayRules.h"

#include <algorithm>
#include <cstddef>

#include "common/FieldNumbers.h"
#include "graphs/AreaPhases.h"

namespace graphs {

namespace {

constexpr int kOverlayRestMark = 355;
constexpr int kOverlayMaxRestMarkers = 10;

}  // namespace

int areaMarkerPenWidth(const QString& preRestMinutes, const QString& walkMinutes,
                       const QString& postRestMinutes, int interval) {
    if (interval == 0) {
        return 1;
    }
    const auto minutes = [](const QString& text) {
        // A field that is no number counts as 0 minutes.
        return mainwindow::wholeNumber16(text.trimmed()).value_or(0);
    };
    const double q = static_cast<double>(minutes(preRestMinutes) + minutes(walkMinutes) +
                                         minutes(postRestMinutes)) /
                     interval;
    // The quotient is not rounded, so 15 minutes at 2 s, 7.5, lies between the two ranges and gets
    // width 1.
    if (q >= 4 && q <= 7) {
        return 2;
    }
    if (q >= 8 && q <= 20) {
        return 3;
    }
    return 1;
}

void markRestIntervals(std::vector<int>& marked, std::array<int, 11>& starts,
                       std::array<int, 11>& ends, int count) {
    const int size = static_cast<int>(marked.size());
    // Slot 0 is not used, and the limit of 10 keeps m inside the 11-element arrays.
    for (int m = 1; m <= std::min(count, kOverlayMaxRestMarkers); ++m) {
        if (starts[m] == 0) {
            break;
        }
        if (ends[m] == 0) {
            // This changes the caller's array: a marker with start 40 and end 0 comes back with
            // end 40 and marks that one sample.
            ends[m] = starts[m];
        }
        for (int j = std::max(starts[m], 0); j <= ends[m] && j < size; ++j) {
            marked[j] = kOverlayRestMark;
        }
    }
}

AreaMarkerPlaces areaMarkerPlaces(const AreaMarkerInput& in) {
    AreaMarkerPlaces out;
    if (in.interval <= 0) {
        return out;
    }
    // The shortest series sets the limit, so one index is valid in all three.
    const int size = static_cast<int>(std::min({in.times.size(), in.spo2.size(), in.pulse.size()}));
    double x = in.xStart;
    for (int k = in.first; k <= in.last; ++k) {
        if (k < 0 || k >= size || in.times[k].isEmpty() || in.dataInvalid ||
            (in.rangeComplete && k == in.rangeEndSample)) {
            break;
        }
        // x is taken before the step to the next sample. A marker the walk does not reach stays
        // unset.
        if (k != 0 && k == in.spo2Sample) {
            out.spo2 = x;
        }
        if (k != 0 && k == in.pulseSample) {
            out.pulse = x;
        }
        // A pair of zeros in the next sample is taken as the end of the data.
        if (k + 1 >= size || (in.spo2[k + 1] == 0 && in.pulse[k + 1] == 0)) {
            break;
        }
        x += areaClockSteps(in.times[k], in.times[k + 1], in.interval);
    }
    return out;
}

}  // namespace graphs
