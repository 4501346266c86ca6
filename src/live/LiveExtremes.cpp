#include "live/LiveExtremes.h"

#include <algorithm>

namespace live {

namespace {

bool pulseHasValue(int pulse) {
    return pulse != 254 && pulse != 255;
}

}  // namespace

ExtremesResult windowExtremes(const std::vector<int>& spo2, const std::vector<int>& pulse,
                              int first, int count) {
    ExtremesResult result;
    Extremes& e = result.extremes;
    for (long long i = std::max(first, 0); i <= static_cast<long long>(first) + count; ++i) {
        if (i >= static_cast<long long>(spo2.size()) || i >= static_cast<long long>(pulse.size())) {
            result.complete = false;
            break;
        }
        const int s = spo2[i];
        if (s < 20 || s > 100) {
            continue;
        }
        e.spo2Max = std::max(e.spo2Max, s);
        e.spo2Min = std::min(e.spo2Min, s);
        // A missing pulse rate beside a valid SpO2 is no reading: as a maximum it would show 255.
        if (pulseHasValue(pulse[i])) {
            e.pulseMax = std::max(e.pulseMax, pulse[i]);
            e.pulseMin = std::min(e.pulseMin, pulse[i]);
        }
    }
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
