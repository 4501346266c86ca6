#pragma once

#include <QString>
#include <optional>
#include <vector>

// The highest and lowest SpO2 and pulse rate of the live graph's window, and the level of the
// SpO2 standard line.
namespace live {

struct Extremes {
    int spo2Max = 0;
    int spo2Min = 100;
    int pulseMax = 0;
    int pulseMin = 330;
};

// Over the samples first .. first + count, both included. A sample counts when its SpO2 lies in
// 20..100; its pulse rate then counts unless it is a no-value code (254, 255). The walk stops
// at the end of the series: `complete` is false when the window reaches past it.
struct ExtremesResult {
    Extremes extremes;
    bool complete = true;
};
ExtremesResult windowExtremes(const std::vector<int>& spo2, const std::vector<int>& pulse,
                              int first, int count);

// The extremes of the samples first .. end - 1, read at an earlier step, with the first and the
// last of them as they were read.
struct ExtremesScan {
    bool valid = false;
    int first = 0;
    long long end = 0;
    Extremes extremes;
    int firstSpo2 = 0;
    int lastSpo2 = 0;
    int lastPulse = 0;
};

// The same as windowExtremes, for a series whose samples before `settled` no longer change: those
// are read once, kept in `scan` and not read again at the next step.
ExtremesResult windowExtremesOn(const std::vector<int>& spo2, const std::vector<int>& pulse,
                                int first, int count, long long settled, ExtremesScan& scan);

// The standard line by its mode: 0 the fixed level, 1 the SpO2 mean plus the offset, 2 the
// reference mean plus the offset; nothing for another mode.
std::optional<int> standardLine(int mode, int fixedLevel, int mean, int referenceMean, int offset);

}  // namespace live
