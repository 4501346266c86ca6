#include "longrec/LongRecThreshold.h"

#include <algorithm>
#include <climits>

namespace longrec {

namespace {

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
int thresholdLastHeld(std::span<const int> values, int last) {
    return int(std::min<qint64>(last, qint64(values.size()) - 1));
}

}  // namespace

int statisticsLast(int last, int sampleCount) {
    return std::min(last, sampleCount - 2);
}

namespace {

// One threshold's count of complete blocks as the samples come in.
class BlockCounter {
public:
    BlockCounter(BlockMode mode, int threshold, double perBlock)
        : m_spo2(mode == BlockMode::Spo2), m_threshold(threshold), m_perBlock(perBlock) {}

    void take(int value) {
        const bool valid = m_spo2 ? thresholdSpo2Valid(value)
                                  : value >= 20 && value <= 500 && !thresholdPulseCode(value);
        if (!valid) {
            return;
        }
        const bool beyond = m_spo2 ? value <= m_threshold : value >= m_threshold;
        if (!beyond) {
            m_run = 0;
            return;
        }
        ++m_run;
        if (m_perBlock <= m_run) {
            ++blocks;
            m_run = 0;
        }
    }

    int blocks = 0;

private:
    bool m_spo2;
    int m_threshold;
    double m_perBlock;
    int m_run = 0;
};

}  // namespace

int thresholdBlocks(std::span<const int> values, int first, int last, BlockMode mode, int threshold,
                    int widthSec, int interval) {
    if (interval == 0) {
        return 0;
    }
    BlockCounter counter(mode, threshold, double(widthSec) / interval);
    const int held = thresholdLastHeld(values, last);
    for (int i = std::max(first, 0); i <= held; ++i) {
        counter.take(values[size_t(i)]);
    }
    return counter.blocks;
}

std::array<int, 3> thresholdBlockRows(std::span<const int> spo2, std::span<const int> pulse,
                                      int first, int last, const std::array<int, 3>& thresholds,
                                      int widthSec, int interval) {
    if (interval == 0) {
        return {0, 0, 0};
    }
    const double perBlock = double(widthSec) / interval;
    BlockCounter low(BlockMode::Spo2, thresholds[0], perBlock);
    BlockCounter lower(BlockMode::Spo2, thresholds[1], perBlock);
    BlockCounter high(BlockMode::Pulse, thresholds[2], perBlock);
    const int spo2Held = thresholdLastHeld(spo2, last);
    const int pulseHeld = thresholdLastHeld(pulse, last);
    const int from = std::max(first, 0);
    for (int i = from; i <= std::min(spo2Held, pulseHeld); ++i) {
        low.take(spo2[size_t(i)]);
        lower.take(spo2[size_t(i)]);
        high.take(pulse[size_t(i)]);
    }
    // A series shorter than the other is counted on its own to its end.
    for (int i = std::max(from, pulseHeld + 1); i <= spo2Held; ++i) {
        low.take(spo2[size_t(i)]);
        lower.take(spo2[size_t(i)]);
    }
    for (int i = std::max(from, spo2Held + 1); i <= pulseHeld; ++i) {
        high.take(pulse[size_t(i)]);
    }
    return {low.blocks, lower.blocks, high.blocks};
}

MeanPass spo2MeanPass(std::span<const int> spo2, int first, int last) {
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

ExtremesPass extremesPass(std::span<const int> spo2, std::span<const int> pulse, int first,
                          int last) {
    ExtremesPass pass;
    // The pass stops before the last SpO2 sample at the latest: the one after it reads as 0.
    const int end = int(std::min<qint64>(last, qint64(spo2.size()) - 2));
    const int pulseSize = int(std::min<std::size_t>(pulse.size(), std::size_t(INT_MAX)));
    for (int i = std::max(first, 0); i <= end; ++i) {
        if (spo2[size_t(i) + 1] == 0) {
            break;
        }
        const int s = spo2[size_t(i)];
        const int p = i < pulseSize ? pulse[size_t(i)] : 0;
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
