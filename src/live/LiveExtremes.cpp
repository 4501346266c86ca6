/*
 * Finds the highest and lowest SpO2 and pulse in a window of samples, either afresh or on top of
 * an earlier scan. Both ways feed samples through take, so they count the same readings. The scan
 * holds settled samples only; those that may still change are read again at each step into a copy
 * of the result. With no usable sample the starting values remain, with each maximum below its
 * minimum.
 */
#include "live/LiveExtremes.h"

#include <algorithm>

namespace live {

namespace {

bool pulseHasValue(int pulse) {
    return pulse != 254 && pulse != 255;
}

// An SpO2 outside 20..100 drops the pulse too: (10, 80) changes nothing, while (97, 255) changes
// only the SpO2 extremes.
void take(Extremes& e, int s, int pulse) {
    if (s < 20 || s > 100) {
        return;
    }
    e.spo2Max = std::max(e.spo2Max, s);
    e.spo2Min = std::min(e.spo2Min, s);
    // A missing pulse rate beside a valid SpO2 is no reading: as a maximum it would show 255.
    if (pulseHasValue(pulse)) {
        e.pulseMax = std::max(e.pulseMax, pulse);
        e.pulseMin = std::min(e.pulseMin, pulse);
    }
}

// Reads the samples from..last into `result`; the walk stops at the end of the series.
void readFrom(const std::vector<int>& spo2, const std::vector<int>& pulse, long long from,
              long long last, ExtremesResult& result) {
    // Only the upper end is checked, so callers must pass a start of 0 or more.
    for (long long i = from; i <= last; ++i) {
        if (i >= static_cast<long long>(spo2.size()) || i >= static_cast<long long>(pulse.size())) {
            result.complete = false;
            break;
        }
        take(result.extremes, spo2[i], pulse[i]);
    }
}

// A scan can grow but not give samples back, so it is refused when the window's start moved or its
// end lies past the settled part. Comparing the edge samples also catches a series that was
// refilled with other values.
bool scanHolds(const ExtremesScan& scan, const std::vector<int>& spo2,
               const std::vector<int>& pulse, int first, long long settledEnd) {
    if (!scan.valid || scan.first != first || scan.end > settledEnd) {
        return false;
    }
    const long long from = std::max(first, 0);
    // An empty scan has no edge samples to compare, and returning here keeps scan.end - 1 from
    // pointing before the window.
    if (scan.end <= from) {
        return true;
    }
    const auto a = static_cast<std::size_t>(from);
    const auto b = static_cast<std::size_t>(scan.end - 1);
    return spo2[a] == scan.firstSpo2 && spo2[b] == scan.lastSpo2 && pulse[b] == scan.lastPulse;
}

}  // namespace

ExtremesResult windowExtremes(const std::vector<int>& spo2, const std::vector<int>& pulse,
                              int first, int count) {
    ExtremesResult result;
    // The end comes from the unclamped start: first -5 with count 60 reads samples 0..55.
    readFrom(spo2, pulse, std::max(first, 0), static_cast<long long>(first) + count, result);
    return result;
}

ExtremesResult windowExtremesOn(const std::vector<int>& spo2, const std::vector<int>& pulse,
                                int first, int count, long long settled, ExtremesScan& scan) {
    const long long from = std::max(first, 0);
    const long long last = static_cast<long long>(first) + count;
    const long long size = static_cast<long long>(std::min(spo2.size(), pulse.size()));
    // This end is exclusive, hence last + 1. With first 100, count 50, settled 130 and 140 samples
    // it is 130; the rest is then read up to 139 and the result marked incomplete.
    const long long settledEnd = std::max(from, std::min({settled, last + 1, size}));
    if (!scanHolds(scan, spo2, pulse, first, settledEnd)) {
        scan = ExtremesScan();
        scan.valid = true;
        scan.first = first;
        scan.end = from;
    }
    for (long long i = scan.end; i < settledEnd; ++i) {
        take(scan.extremes, spo2[i], pulse[i]);
    }
    scan.end = settledEnd;
    if (settledEnd > from) {
        scan.firstSpo2 = spo2[static_cast<std::size_t>(from)];
        scan.lastSpo2 = spo2[static_cast<std::size_t>(settledEnd - 1)];
        scan.lastPulse = pulse[static_cast<std::size_t>(settledEnd - 1)];
    }
    ExtremesResult result;
    // The copy keeps unsettled samples out of the scan, where a value that later changes could not
    // be taken back.
    result.extremes = scan.extremes;
    readFrom(spo2, pulse, settledEnd, last, result);
    return result;
}

std::optional<int> standardLine(int mode, int fixedLevel, int mean, int referenceMean, int offset) {
    switch (mode) {
        case 0:
            return fixedLevel;
        case 1:
            return mean + offset;
        case 2:
            return referenceMean + offset;
        default:
            return std::nullopt;
    }
}

}  // namespace live
