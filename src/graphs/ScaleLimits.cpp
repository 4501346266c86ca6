#include "graphs/ScaleLimits.h"

namespace graphs {

namespace {

// Steps from `start` by `step` at least once and until `done` holds for the value.
template <class Done>
int scaleSearch(int start, int step, Done done) {
    int value = start;
    do {
        value += step;
    } while (!done(value));
    return value;
}

// The long-recording window takes the SpO2 bottom strictly below the minimum, the main window
// at or below it.
AxisLimits scaleAutomaticSearch(const Extremes& extremes, bool strictSpo2Bottom) {
    AxisLimits limits;
    limits.pulseTop = scaleSearch(0, 20, [&](int v) { return v > extremes.pulseMax || v >= 340; });
    limits.pulseBottom =
        scaleSearch(100, -20, [&](int v) { return v < extremes.pulseMin || v <= 0; });
    limits.spo2Top = scaleSearch(0, 10, [&](int v) { return v > extremes.spo2Max || v >= 100; });
    limits.spo2Bottom = scaleSearch(100, -2, [&](int v) {
        return (strictSpo2Bottom ? v < extremes.spo2Min : v <= extremes.spo2Min) || v <= 0;
    });
    if (limits.spo2Bottom >= 96) {
        limits.spo2Bottom = 92;
    }
    return limits;
}

// An axis whose search leaves its top at or below its bottom keeps the standard limits.
AxisLimits scaleKeepDrawable(AxisLimits limits, const AxisLimits& standard) {
    if (limits.spo2Top <= limits.spo2Bottom) {
        limits.spo2Top = standard.spo2Top;
        limits.spo2Bottom = standard.spo2Bottom;
    }
    if (limits.pulseTop <= limits.pulseBottom) {
        limits.pulseTop = standard.pulseTop;
        limits.pulseBottom = standard.pulseBottom;
    }
    return limits;
}

}  // namespace

AxisLimits automaticLimits(const Extremes& extremes, const AxisLimits& standard) {
    return scaleKeepDrawable(scaleAutomaticSearch(extremes, false), standard);
}

AxisLimits longRecordingLimits(const Extremes& extremes, const AxisLimits& standard) {
    return scaleKeepDrawable(scaleAutomaticSearch(extremes, true), standard);
}

}  // namespace graphs
