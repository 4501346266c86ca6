#include "longrec/LongRecThreshold.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/WideLoops.h"

namespace longrec {

namespace {

// The samples a step of the passes reads at once. A whole step is one loop of a known length
// without a branch, which the compiler turns into vector instructions; a step holding nothing of
// interest is passed over as a whole.
constexpr int kStep = 64;

// Which values count: lowest..highest, never the codes 254 and 255 that mark a missing pulse
// reading (they lie above every valid SpO2 anyway).
struct Validity {
    int lowest;
    int highest;
};

constexpr Validity kSpo2Valid{20, 100};
constexpr Validity kPulseValid{20, INT_MAX};
constexpr Validity kPulseBlockValid{20, 500};

// All ones when the value counts, else 0.
[[gnu::always_inline]] inline int countMask(int value, Validity v) {
    return -(int(value >= v.lowest) & int(value <= v.highest) & int(value != 254) &
             int(value != 255));
}

bool counts(int value, Validity v) {
    return countMask(value, v) != 0;
}

// The indexes of first..last inside the series: past its end a sample reads as 0, which no
// pass takes.
int thresholdLastHeld(std::span<const int> values, int last) {
    return int(std::min<qint64>(last, qint64(values.size()) - 1));
}

// The steps of begin..end (end excluded), each handed to `step` with its first index and length.
template <class Step>
[[gnu::always_inline]] inline bool eachStep(int begin, int end, Step&& step) {
    int at = begin;
    for (; end - at >= kStep; at += kStep) {
        if (!step(at, kStep)) {
            return false;
        }
    }
    return at >= end || step(at, end - at);
}

[[gnu::always_inline]] inline bool stepHasZero(const int* step, int n) {
    int zeros = 0;
    for (int k = 0; k < n; ++k) {
        zeros |= int(step[k] == 0);
    }
    return zeros != 0;
}

// The first index of begin..end (end excluded) holding 0, or end.
PEDION_WIDE_LOOP int firstZero(const int* values, int begin, int end) {
    int found = end;
    eachStep(begin, end, [&](int at, int n) {
        const int* step = values + at;
        if (!stepHasZero(step, n)) {
            return true;
        }
        found = at + int(std::find(step, step + n, 0) - step);
        return false;
    });
    return found;
}

// The lowest and highest value of a whole step and their sum, which wraps: it is exact where
// every value of the step counts, those values being small.
struct StepSummary {
    int min;
    int max;
    unsigned sum;
};

constexpr int kLanes = 8;
using Lanes = int __attribute__((vector_size(kLanes * sizeof(int))));
// The sum wraps, as unsigned lanes do.
using Sums = unsigned __attribute__((vector_size(kLanes * sizeof(int))));

// Each lane takes the lowest, highest and sum of itself and the lane `Swap` names.
template <int... Swap>
[[gnu::always_inline]] inline void foldLanes(Lanes& min, Lanes& max, Sums& sum) {
    const Lanes otherMin = __builtin_shufflevector(min, min, Swap...);
    const Lanes otherMax = __builtin_shufflevector(max, max, Swap...);
    min = otherMin < min ? otherMin : min;
    max = otherMax > max ? otherMax : max;
    sum += __builtin_shufflevector(sum, sum, Swap...);
}

// Written out over the lanes of a step, so that its eight vectors are taken without a loop.
PEDION_WIDE_LOOP void summarise(const int* values, int steps, StepSummary* out) {
    static_assert(kStep % kLanes == 0, "a step is whole vectors");
    for (int s = 0; s < steps; ++s) {
        const int* step = values + s * kStep;
        Lanes min;
        std::memcpy(&min, step, sizeof min);
        Lanes max = min;
        Sums sum = Sums(min);
#pragma GCC unroll 8
        for (int k = kLanes; k < kStep; k += kLanes) {
            Lanes v;
            std::memcpy(&v, step + k, sizeof v);
            min = v < min ? v : min;
            max = v > max ? v : max;
            sum += Sums(v);
        }
        // Halves folded onto each other, three times, leave every lane's figure in lane 0.
        foldLanes<4, 5, 6, 7, 0, 1, 2, 3>(min, max, sum);
        foldLanes<2, 3, 0, 1, 6, 7, 4, 5>(min, max, sum);
        foldLanes<1, 0, 3, 2, 5, 4, 7, 6>(min, max, sum);
        out[s] = {min[0], max[0], sum[0]};
    }
}

// A series over begin..end (end excluded) with the summaries of its whole steps from begin on,
// read once by every pass over the range: a step whose extremes settle what a pass takes from
// it is not read again. The samples after the last whole step are read as they are.
struct Steps {
    Steps(std::span<const int> series, int from, int to)
        : values(series.data()),
          begin(from),
          end(to),
          whole(size_t(std::max(to - from, 0) / kStep)) {
        if (!whole.empty()) {
            summarise(values + begin, int(whole.size()), whole.data());
        }
    }
    // The whole steps lying before `to`.
    int wholeBefore(int to) const { return std::clamp((to - begin) / kStep, 0, int(whole.size())); }

    const int* values;
    int begin;
    int end;
    std::vector<StepSummary> whole;
};

// Whether each or none of the values of a step count, as its extremes tell; a step they do not
// settle is read.
bool allCount(const StepSummary& s, Validity v) {
    const bool noCode = s.max < 254 || s.min > 255;
    return s.min >= v.lowest && s.max <= v.highest && noCode;
}

bool noneCount(const StepSummary& s, Validity v) {
    const bool onlyCodes = s.min >= 254 && s.max <= 255;
    return s.max < v.lowest || s.min > v.highest || onlyCodes;
}

// firstZero over begin..end (end excluded, begin not before the steps' begin).
int firstZero(const Steps& steps, int begin, int end) {
    const int whole = steps.wholeBefore(end);
    for (int s = 0; s < whole; ++s) {
        const StepSummary& summary = steps.whole[size_t(s)];
        if (summary.min > 0 || summary.max < 0) {
            continue;
        }
        const int at = steps.begin + s * kStep;
        const int* from = steps.values + std::max(at, begin);
        const int* to = steps.values + at + kStep;
        const int* zero = std::find(from, to, 0);
        if (zero != to) {
            return int(zero - steps.values);
        }
    }
    return firstZero(steps.values, std::max(steps.begin + whole * kStep, begin), end);
}

// The number, sum and extremes of the values of one step counting. The sum is kept in its low
// and high 16 bits, so that neither overflows over a step whatever the values.
struct StepFigures {
    int count = 0;
    int low = 0;
    int high = 0;
    int max = INT_MIN;
    int min = INT_MAX;
};

[[gnu::always_inline]] inline StepFigures stepFigures(const int* step, int n, Validity valid) {
    StepFigures f;
    for (int k = 0; k < n; ++k) {
        const int value = step[k];
        const int ok = countMask(value, valid);
        f.count -= ok;
        f.low += value & 0xffff & ok;
        f.high += (value >> 16) & ok;
        f.max = std::max(f.max, (value & ok) | (INT_MIN & ~ok));
        f.min = std::min(f.min, (value & ok) | (INT_MAX & ~ok));
    }
    return f;
}

qint64 stepSum(const StepFigures& f) {
    return qint64(f.high) * 65536 + f.low;
}

// The number, sum and extremes of the values counting over begin..end (end excluded). The
// extremes start from the given ones and are only replaced by a value beyond them, met first.
struct Figures {
    int count = 0;
    qint64 sum = 0;
    Extreme max;
    Extreme min;
};

PEDION_WIDE_LOOP void figuresOver(const int* values, int begin, int end, Validity valid,
                                  Figures& f) {
    eachStep(begin, end, [&](int at, int n) {
        const int* step = values + at;
        const StepFigures s = stepFigures(step, n, valid);
        f.count += s.count;
        f.sum += stepSum(s);
        // Whether a value counts follows from the value alone, so the first equal one is it.
        if (s.count > 0 && s.max > f.max.value) {
            f.max = {s.max, at + int(std::find(step, step + n, s.max) - step)};
        }
        if (s.count > 0 && s.min < f.min.value) {
            f.min = {s.min, at + int(std::find(step, step + n, s.min) - step)};
        }
        return true;
    });
}

// The highest value of a step whose summary's sum cannot wrap.
constexpr int kExactSumMax = int(UINT_MAX / kStep);

// figuresOver over the steps' begin..end (end excluded).
void figuresOver(const Steps& steps, int end, Validity valid, Figures& f) {
    const int whole = steps.wholeBefore(end);
    for (int s = 0; s < whole; ++s) {
        const StepSummary& summary = steps.whole[size_t(s)];
        const int at = steps.begin + s * kStep;
        if (noneCount(summary, valid)) {
            continue;
        }
        // A step of values so high that their sum could wrap is read as it is.
        if (!allCount(summary, valid) || summary.max > kExactSumMax) {
            figuresOver(steps.values, at, at + kStep, valid, f);
            continue;
        }
        const int* step = steps.values + at;
        f.count += kStep;
        f.sum += summary.sum;
        if (summary.max > f.max.value) {
            f.max = {summary.max, at + int(std::find(step, step + kStep, summary.max) - step)};
        }
        if (summary.min < f.min.value) {
            f.min = {summary.min, at + int(std::find(step, step + kStep, summary.min) - step)};
        }
    }
    figuresOver(steps.values, steps.begin + whole * kStep, end, valid, f);
}

// The number and sum of the values counting over begin..end (end excluded).
PEDION_WIDE_LOOP MeanPass countOver(const int* values, int begin, int end, Validity valid) {
    MeanPass pass;
    eachStep(begin, end, [&](int at, int n) {
        // The extremes found beside are dropped unread, so their instructions are too.
        const StepFigures s = stepFigures(values + at, n, valid);
        pass.count += s.count;
        pass.sum += stepSum(s);
        return true;
    });
    return pass;
}

// Whether any of the n values counts.
[[gnu::always_inline]] inline bool anyCounts(const int* step, int n, Validity v) {
    int any = 0;
    for (int k = 0; k < n; ++k) {
        any |= countMask(step[k], v);
    }
    return any != 0;
}

// Whether each of the n values counts.
[[gnu::always_inline]] inline bool allCount(const int* step, int n, Validity v) {
    int all = -1;
    for (int k = 0; k < n; ++k) {
        all &= countMask(step[k], v);
    }
    return all != 0;
}

// Complete blocks over begin..end (end excluded) of `needed` consecutive counting values inside
// `beyond`; a counting value outside it starts the count again. A step without a value beyond
// the threshold only ends a started count, so it is passed over whole, and looked at for a
// counting value only when a count was started; so is a step of values all beyond it.
struct BlockCount {
    int blocks = 0;
    int run = 0;
};

PEDION_WIDE_LOOP void blocksOver(const int* values, int begin, int end, Validity valid,
                                 Validity beyond, int needed, BlockCount& count) {
    int blocks = count.blocks;
    int run = count.run;
    eachStep(begin, end, [&](int at, int n) {
        const int* step = values + at;
        if (!anyCounts(step, n, beyond)) {
            run = run != 0 && anyCounts(step, n, valid) ? 0 : run;
            return true;
        }
        // Values beyond the threshold all count (`beyond` lies inside `valid`): a step of them
        // only adds to the count, a block each time it reaches `needed`.
        if (allCount(step, n, beyond)) {
            const qint64 counted = qint64(run) + n;
            blocks += int(counted / needed);
            run = int(counted % needed);
            return true;
        }
        for (int k = 0; k < n; ++k) {
            if (!counts(step[k], valid)) {
                continue;
            }
            if (!counts(step[k], beyond)) {
                run = 0;
            } else if (++run >= needed) {
                ++blocks;
                run = 0;
            }
        }
        return true;
    });
    count = {blocks, run};
}

// blocksOver over the steps' begin..end.
int blocksOver(const Steps& steps, Validity valid, Validity beyond, int needed) {
    BlockCount count;
    const int whole = steps.wholeBefore(steps.end);
    for (int s = 0; s < whole; ++s) {
        const StepSummary& summary = steps.whole[size_t(s)];
        if (allCount(summary, beyond)) {
            const qint64 counted = qint64(count.run) + kStep;
            count.blocks += int(counted / needed);
            count.run = int(counted % needed);
        } else if (noneCount(summary, beyond) && allCount(summary, valid)) {
            count.run = 0;
        } else if (!noneCount(summary, valid)) {
            const int at = steps.begin + s * kStep;
            blocksOver(steps.values, at, at + kStep, valid, beyond, needed, count);
        }
    }
    blocksOver(steps.values, steps.begin + whole * kStep, steps.end, valid, beyond, needed, count);
    return count.blocks;
}

// The samples a block takes: a fractional number takes the next whole one, and a block never
// takes fewer than one.
int samplesPerBlock(int widthSec, int interval) {
    const double perBlock = double(widthSec) / interval;
    if (perBlock >= double(INT_MAX)) {
        return INT_MAX;
    }
    return std::max(1, int(std::ceil(perBlock)));
}

// The steps of a series over max(first, 0)..last as the passes read them.
Steps rangeSteps(std::span<const int> values, int first, int last) {
    return Steps(values, std::max(first, 0), thresholdLastHeld(values, last) + 1);
}

int blocksOf(const Steps& steps, BlockMode mode, int threshold, int needed) {
    const Validity valid = mode == BlockMode::Spo2 ? kSpo2Valid : kPulseBlockValid;
    const Validity beyond = mode == BlockMode::Spo2
                                ? Validity{valid.lowest, std::min(threshold, valid.highest)}
                                : Validity{std::max(threshold, valid.lowest), valid.highest};
    return blocksOver(steps, valid, beyond, needed);
}

std::array<int, 3> blockRows(const Steps& spo2, const Steps& pulse,
                             const std::array<int, 3>& thresholds, int widthSec, int interval) {
    if (interval == 0) {
        return {0, 0, 0};
    }
    const int needed = samplesPerBlock(widthSec, interval);
    return {blocksOf(spo2, BlockMode::Spo2, thresholds[0], needed),
            blocksOf(spo2, BlockMode::Spo2, thresholds[1], needed),
            blocksOf(pulse, BlockMode::Pulse, thresholds[2], needed)};
}

// The extremes pass, and the index it stopped before (first..stop read).
ExtremesPass extremesUpTo(const Steps& spo2, const Steps& pulse, std::size_t spo2Size,
                          std::size_t pulseSize, int lastSample, int& stop) {
    ExtremesPass pass;
    const int from = spo2.begin;
    stop = from;
    // The pass stops before a sample whose next sample holds SpO2 0, a sample of the recording
    // past the series reading as 0; the recording's last sample has none after it and is taken.
    const int end = spo2.end;
    if (end <= from) {
        return pass;
    }
    const bool followed = end <= lastSample;
    const int looked = int(std::min<qint64>(qint64(end) + (followed ? 1 : 0), qint64(spo2Size)));
    const int zero = firstZero(spo2, from + 1, looked);
    if (zero < looked) {
        stop = zero - 1;
    } else {
        stop = followed && looked == end ? end - 1 : end;
    }
    Figures s{0, 0, pass.spo2Max, pass.spo2Min};
    figuresOver(spo2, stop, kSpo2Valid, s);
    // Past the end of the pulse series a pulse rate reads as 0, which never counts.
    const int pulseStop = int(std::min<qint64>(stop, qint64(pulseSize)));
    Figures p{0, 0, pass.pulseMax, pass.pulseMin};
    figuresOver(pulse, pulseStop, kPulseValid, p);
    pass.spo2Count = s.count;
    pass.spo2Sum = s.sum;
    pass.spo2Max = s.max;
    pass.spo2Min = s.min;
    pass.pulseCount = p.count;
    pass.pulseSum = p.sum;
    pass.pulseMax = p.max;
    pass.pulseMin = p.min;
    return pass;
}

RangePasses rangePassesOver(const Steps& spo2, const Steps& pulse, std::span<const int> spo2Series,
                            std::size_t pulseSize, int lastSample) {
    RangePasses passes;
    int stop = spo2.begin;
    passes.extremes = extremesUpTo(spo2, pulse, spo2Series.size(), pulseSize, lastSample, stop);
    // The mean reads on from where the extremes stopped to the end of the range.
    const MeanPass rest = countOver(spo2Series.data(), stop, spo2.end, kSpo2Valid);
    passes.mean = {passes.extremes.spo2Count + rest.count, passes.extremes.spo2Sum + rest.sum};
    return passes;
}

}  // namespace

int statisticsLast(int last, int sampleCount) {
    return std::min(last, sampleCount);
}

int thresholdBlocks(std::span<const int> values, int first, int last, BlockMode mode, int threshold,
                    int widthSec, int interval) {
    if (interval == 0) {
        return 0;
    }
    return blocksOf(rangeSteps(values, first, last), mode, threshold,
                    samplesPerBlock(widthSec, interval));
}

MeanPass spo2MeanPass(std::span<const int> spo2, int first, int last) {
    return countOver(spo2.data(), std::max(first, 0), thresholdLastHeld(spo2, last) + 1,
                     kSpo2Valid);
}

ExtremesPass extremesPass(std::span<const int> spo2, std::span<const int> pulse, int first,
                          int last) {
    int stop = 0;
    return extremesUpTo(rangeSteps(spo2, first, last), rangeSteps(pulse, first, last), spo2.size(),
                        pulse.size(), int(spo2.size()) - 1, stop);
}

StatisticsPasses statisticsPasses(std::span<const int> spo2, std::span<const int> pulse, int first,
                                  int last, int lastSample, const std::array<int, 3>& thresholds,
                                  int widthSec, int interval) {
    const Steps spo2Steps = rangeSteps(spo2, first, last);
    const Steps pulseSteps = rangeSteps(pulse, first, last);
    return {rangePassesOver(spo2Steps, pulseSteps, spo2, pulse.size(), lastSample),
            blockRows(spo2Steps, pulseSteps, thresholds, widthSec, interval)};
}

}  // namespace longrec
