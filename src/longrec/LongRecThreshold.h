#pragma once

#include <QtGlobal>
#include <array>
#include <span>

namespace longrec {

// The last element index the statistics read: every sample of a recording whose last sample is
// numbered sampleCount (numbered from 0), as the runs read them.
int statisticsLast(int last, int sampleCount);

// Complete blocks of consecutive valid samples at or beyond `threshold` over first..last, a
// block lasting widthSec seconds (a fractional number of samples takes the next whole one). The
// SpO2 counts at or below the threshold (valid 20..100), the pulse rate at or above it (valid
// 20..500 except the codes 254 and 255). An invalid sample neither extends nor breaks a block; a
// valid one on the other side of the threshold starts the count again. None without a sampling
// interval.
enum class BlockMode { Spo2 = 0, Pulse = 1 };
int thresholdBlocks(std::span<const int> values, int first, int last, BlockMode mode, int threshold,
                    int widthSec, int interval);

// The valid SpO2 samples (20..100) over first..last: their number and sum.
struct MeanPass {
    int count = 0;
    qint64 sum = 0;
};
MeanPass spo2MeanPass(std::span<const int> spo2, int first, int last);

// A highest or lowest value and the element index it was first met at (-1 while none).
struct Extreme {
    int value = 0;
    int index = -1;
};

// Means and extremes over first..last, ending before a sample whose next sample holds SpO2 0;
// the series is the recording, whose last sample has no next sample.
// A pulse rate counts when it is at least 20 and not one of the codes 254 and 255.
struct ExtremesPass {
    int spo2Count = 0;
    qint64 spo2Sum = 0;
    int pulseCount = 0;
    qint64 pulseSum = 0;
    Extreme spo2Max{0};
    Extreme spo2Min{100};
    Extreme pulseMax{0};
    Extreme pulseMin{500};
};
ExtremesPass extremesPass(std::span<const int> spo2, std::span<const int> pulse, int first,
                          int last);

// The mean pass and the extremes pass over the same range, the samples both read read once.
struct RangePasses {
    MeanPass mean;
    ExtremesPass extremes;
};

// The range passes and thresholdBlocks for the three rows of the statistics (two SpO2
// thresholds and one pulse-rate threshold) over the same range, each series read once for all.
// The recording's last sample is numbered lastSample (last lies no later): a sample of it past
// the series reads as SpO2 0, and the last one is followed by none.
struct StatisticsPasses {
    RangePasses range;
    std::array<int, 3> blocks{};
};
StatisticsPasses statisticsPasses(std::span<const int> spo2, std::span<const int> pulse, int first,
                                  int last, int lastSample, const std::array<int, 3>& thresholds,
                                  int widthSec, int interval);

}  // namespace longrec
