#pragma once

// The axis limits of the trend graphs in their two scale modes.
namespace graphs {

// Top and bottom of the SpO2 axis (%) and of the pulse-rate axis (bpm).
struct AxisLimits {
    int spo2Top = 0;
    int spo2Bottom = 0;
    int pulseTop = 0;
    int pulseBottom = 0;

    bool operator==(const AxisLimits&) const = default;
};

// Highest and lowest SpO2 and pulse rate of the analysed data.
struct Extremes {
    int spo2Max = 0;
    int spo2Min = 0;
    int pulseMax = 0;
    int pulseMin = 0;
};

// The automatic limits from the extremes: the pulse-rate top is the smallest multiple of 20
// above the maximum (at most 340), its bottom the largest multiple of 20 below the minimum (80 at
// most, 0 at least); the SpO2 top the smallest multiple of 10 above the maximum (at most 100),
// its bottom the largest even number not above the minimum, with 96 and more taken down to 92.
// An axis whose search leaves its top at or below its bottom (no valid sample was analysed)
// keeps the standard limits: such a scale has no height to draw in.
AxisLimits automaticLimits(const Extremes& extremes, const AxisLimits& standard);

// The same for the long-recording window, whose SpO2 bottom is the largest even number strictly
// below the minimum (a minimum of 90 gives 88), still with 96 and more taken down to 92.
AxisLimits longRecordingLimits(const Extremes& extremes, const AxisLimits& standard);

}  // namespace graphs
