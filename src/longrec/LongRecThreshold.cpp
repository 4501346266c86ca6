#include "longrec/LongRecThreshold.h"

#include <algorithm>
#include <climits>
#include <cmath>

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
PEDION_WIDE_LOOP int blocksOver(const int* values, int begin, int end, Validity valid,
                                Validity beyond, int needed) {
    int blocks = 0;
    int run = 0;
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
    return blocks;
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

int blocksOf(std::span<const int> values, int first, int last, BlockMode mode, int threshold,
             int needed) {
    const Validity valid = mode == BlockMode::Spo2 ? kSpo2Valid : kPulseBlockValid;
    const Validity beyond = mode == BlockMode::Spo2
                                ? Validity{valid.lowest, std::min(threshold, valid.highest)}
                                : Validity{std::max(threshold, valid.lowest), valid.highest};
    return blocksOver(values.data(), std::max(first, 0), thresholdLastHeld(values, last) + 1, valid,
                      beyond, needed);
}

}  // namespace

int statisticsLast(int last, int sampleCount) {
    return std::min(last, sampleCount - 2);
}

int thresholdBlocks(std::span<const int> values, int first, int last, BlockMode mode, int threshold,
                    int widthSec, int interval) {
    if (interval == 0) {
        return 0;
    }
    return blocksOf(values, first, last, mode, threshold, samplesPerBlock(widthSec, interval));
}

std::array<int, 3> thresholdBlockRows(std::span<const int> spo2, std::span<const int> pulse,
                                      int first, int last, const std::array<int, 3>& thresholds,
                                      int widthSec, int interval) {
    if (interval == 0) {
        return {0, 0, 0};
    }
    const int needed = samplesPerBlock(widthSec, interval);
    return {blocksOf(spo2, first, last, BlockMode::Spo2, thresholds[0], needed),
            blocksOf(spo2, first, last, BlockMode::Spo2, thresholds[1], needed),
            blocksOf(pulse, first, last, BlockMode::Pulse, thresholds[2], needed)};
}

MeanPass spo2MeanPass(std::span<const int> spo2, int first, int last) {
    return countOver(spo2.data(), std::max(first, 0), thresholdLastHeld(spo2, last) + 1,
                     kSpo2Valid);
}

namespace {

// The extremes pass, and the index it stopped before (first..stop read).
ExtremesPass extremesUpTo(std::span<const int> spo2, std::span<const int> pulse, int from, int last,
                          int& stop) {
    ExtremesPass pass;
    stop = from;
    // The pass stops before the last SpO2 sample at the latest, the one after it reading as 0,
    // and before a sample whose next sample holds SpO2 0.
    const int end = int(std::min<qint64>(last, qint64(spo2.size()) - 2)) + 1;
    if (end <= from) {
        return pass;
    }
    stop = firstZero(spo2.data(), from + 1, end + 1) - 1;
    Figures s{0, 0, pass.spo2Max, pass.spo2Min};
    figuresOver(spo2.data(), from, stop, kSpo2Valid, s);
    // Past the end of the pulse series a pulse rate reads as 0, which never counts.
    const int pulseStop = int(std::min<qint64>(stop, qint64(pulse.size())));
    Figures p{0, 0, pass.pulseMax, pass.pulseMin};
    figuresOver(pulse.data(), from, pulseStop, kPulseValid, p);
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

}  // namespace

ExtremesPass extremesPass(std::span<const int> spo2, std::span<const int> pulse, int first,
                          int last) {
    int stop = 0;
    return extremesUpTo(spo2, pulse, std::max(first, 0), last, stop);
}

RangePasses rangePasses(std::span<const int> spo2, std::span<const int> pulse, int first,
                        int last) {
    RangePasses passes;
    const int from = std::max(first, 0);
    int stop = from;
    passes.extremes = extremesUpTo(spo2, pulse, from, last, stop);
    // The mean reads on from where the extremes stopped to the end of the range.
    const MeanPass rest =
        countOver(spo2.data(), stop, thresholdLastHeld(spo2, last) + 1, kSpo2Valid);
    passes.mean = {passes.extremes.spo2Count + rest.count, passes.extremes.spo2Sum + rest.sum};
    return passes;
}

}  // namespace longrec
