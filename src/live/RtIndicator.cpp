/*
 * Works out the geometry of the run indicator: a time axis from the protocol's minutes, the minute
 * positions, the coloured stretches of the progress bar and the hatching lines. It only computes
 * and leaves the drawing to its callers. rtAxis comes first, because the zones are cut from the
 * bounds it sets. Only the hatching keeps state from one call to the next.
 */
#include "live/RtIndicator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "live/RtBorgEntry.h"

namespace live {

namespace {

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundedX(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// Each bound belongs to the stretch on its left, so a colour changes at bound + 1. The stopped
// colour needs both a marker and mode 1, and applies only within the walk.
std::uint32_t progressColour(const RtAxis& axis, int x, int stopMarkerX, int walkStopMode) {
    if (x <= axis.walkStartX) {
        return kRtRestProgress;
    }
    if (x <= axis.walkEndX) {
        const bool stopped = stopMarkerX != 0 && x > stopMarkerX && walkStopMode == 1;
        return stopped ? kRtStoppedProgress : kRtWalkProgress;
    }
    if (x <= axis.walkEndX + axis.postRestWidth) {
        return kRtRestProgress;
    }
    return kRtOverProgress;
}

}  // namespace

// For 3 + 6 + 3 minutes and a unit of 5 per second, the width is 3600, the walk runs from 900 to
// 2700 and the post-rest is 900 wide. After 360 seconds the progress stands at 1800.
std::optional<RtAxis> rtAxis(int preMin, int walkMin, int postMin, int runSec) {
    const int total = preMin + walkMin + postMin;
    if (total <= 0) {
        return std::nullopt;
    }
    RtAxis axis;
    axis.totalMin = total;
    axis.unit = rtUnitsPerSecond(total);
    axis.graphWidth = static_cast<std::int16_t>(total * 60 * axis.unit);
    // A run longer than the protocol stretches the extent, while graphWidth and the phase bounds
    // keep to the protocol.
    axis.xExtent =
        total * 60 < runSec ? double(runSec) * axis.unit : double(total) * 60 * axis.unit;
    axis.progressX = roundedX(axis.xExtent * runSec / (total * 60.0));
    const double perMinute = double(axis.graphWidth) / total;
    axis.walkStartX = roundedX(perMinute * preMin);
    axis.walkEndX = roundedX(perMinute * (preMin + walkMin));
    axis.postRestWidth = roundedX(perMinute * postMin);
    return axis;
}

std::vector<double> rtMinutePositions(int graphWidth, int totalMin) {
    std::vector<double> positions;
    if (totalMin <= 0) {
        return positions;
    }
    const double step = double(graphWidth) / totalMin;
    double x = 0;
    // Both edges are included, so 12 minutes give 13 positions.
    for (int m = 0; m <= totalMin; ++m) {
        positions.push_back(x);
        x += step;
    }
    return positions;
}

std::vector<RtProgressZone> rtProgressZones(const RtAxis& axis, int stopMarkerX, int walkStopMode) {
    std::vector<RtProgressZone> zones;
    // Only the colour changes matter: the zones are found from the bounds, not x by x, so a
    // run long past its end costs no more to draw than a short one.
    const int last = std::min(axis.progressX, static_cast<int>(std::floor(axis.xExtent)));
    std::vector<int> bounds{axis.walkStartX, axis.walkEndX, axis.walkEndX + axis.postRestWidth};
    if (stopMarkerX != 0) {
        bounds.push_back(stopMarkerX);
    }
    int from = 0;
    while (from <= last) {
        const std::uint32_t colour = progressColour(axis, from, stopMarkerX, walkStopMode);
        int to = last;
        for (int bound : bounds) {
            // The nearest bound where the colour really changes ends the zone; a stop marker
            // without mode 1 splits nothing. With the 3 + 6 + 3 axis at 1800, the zones are 0 to
            // 900 and 901 to 1800.
            if (bound >= from && bound < to &&
                progressColour(axis, bound + 1, stopMarkerX, walkStopMode) != colour) {
                to = bound;
            }
        }
        zones.push_back({from, to, colour});
        from = to + 1;
    }
    return zones;
}

// The counter carries over between calls, so the spacing runs on across adjoining stretches. With
// a limit of 3 and a counter at 0, a stretch from 10 gets lines at 13, 17 and so on, one every
// limit + 1 steps. firstCounts forces a line at from and restarts the count there.
std::vector<int> RtHatching::lines(int from, int to, bool firstCounts) {
    std::vector<int> xs;
    for (int x = from; x <= to; ++x) {
        ++m_counter;
        if ((firstCounts && x == from) || m_counter > m_limit) {
            xs.push_back(x);
            m_counter = 0;
        }
    }
    return xs;
}

}  // namespace live
