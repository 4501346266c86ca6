#include "longrec/LongRecThreshold.h"

#include <algorithm>

namespace longrec {

namespace {

int thresholdValueAt(const std::vector<int>& values, int index) {
    return index >= 0 && index < int(values.size()) ? values[size_t(index)] : 0;
}

bool thresholdSpo2Valid(int spo2) {
    return spo2 >= 20 && spo2 <= 100;
}

// 254 and 255 mark a missing reading, never a pulse rate.
bool thresholdPulseCode(int pulse) {
    return pulse == 254 || pulse == 255;
}

void thresholdTakeMax(Extreme& extreme, int value, int index) {
    if (value > extreme.value) {
        extreme = {value, index};
    }
}

void thresholdTakeMin(Extreme& extreme, int value, int index) {
    if (value < extreme.value) {
        extreme = {value, index};
    }
}

// The indexes of first..last inside the series: past its end a sample reads as 0, which no
// pass takes.
int thresholdLastHeld(const std::vector<int>& values, int last) {
    return int(std::min<qint64>(last, qint64(values.size()) - 1));
}

}  // namespace

int statisticsLast(int last, int sampleCount) {
    return std::min(last, sampleCount - 2);
}

int thresholdBlocks(const std::vector<int>& values, int first, int last, BlockMode mode,
                    int threshold, int widthSec, int interval) {
    if (interval == 0) {
        return 0;
    }
    const double perBlock = double(widthSec) / interval;
    const bool spo2 = mode == BlockMode::Spo2;
    int blocks = 0;
    int run = 0;
    const int held = thresholdLastHeld(values, last);
    for (int i = std::max(first, 0); i <= held; ++i) {
        const int value = values[size_t(i)];
        const bool valid = spo2 ? thresholdSpo2Valid(value)
                                : value >= 20 && value <= 500 && !thresholdPulseCode(value);
        if (!valid) {
            continue;
        }
        const bool beyond = spo2 ? value <= threshold : value >= threshold;
        if (!beyond) {
            run = 0;
            continue;
        }
        ++run;
        if (perBlock <= run) {
            ++blocks;
            run = 0;
        }
    }
    return blocks;
}

MeanPass spo2MeanPass(const std::vector<int>& spo2, int first, int last) {
    MeanPass pass;
    const int held = thresholdLastHeld(spo2, last);
    for (int i = std::max(first, 0); i <= held; ++i) {
        const int value = spo2[size_t(i)];
        if (thresholdSpo2Valid(value)) {
            ++pass.count;
            pass.sum += value;
        }
    }
    return pass;
}

ExtremesPass extremesPass(const std::vector<int>& spo2, const std::vector<int>& pulse, int first,
                          int last) {
    ExtremesPass pass;
    for (int i = std::max(first, 0); i <= last; ++i) {
        if (thresholdValueAt(spo2, i + 1) == 0) {
            break;
        }
        const int s = thresholdValueAt(spo2, i);
        const int p = thresholdValueAt(pulse, i);
        if (thresholdSpo2Valid(s)) {
            ++pass.spo2Count;
            pass.spo2Sum += s;
            thresholdTakeMax(pass.spo2Max, s, i);
            thresholdTakeMin(pass.spo2Min, s, i);
        }
        if (p >= 20 && !thresholdPulseCode(p)) {
            ++pass.pulseCount;
            pass.pulseSum += p;
            thresholdTakeMax(pass.pulseMax, p, i);
            thresholdTakeMin(pass.pulseMin, p, i);
        }
    }
    return pass;
}

}  // namespace longrec
