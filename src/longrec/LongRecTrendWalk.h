#pragma once

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "common/LiveGraphScale.h"
#include "platform/NearestWhole.h"
#include "platform/SeriesTrace.h"
#include "store/PlotTimes.h"
#include "store/SharedClock.h"

// The walk of the whole-recording trend graphs: where each sample lies by its clock time, where
// the traces join or lift over a gap, and the clock time at each horizontal position for the
// pointer read-out.
namespace longrec {

struct TrendWalkStep {
    enum class Kind {
        // Both traces start at the point without a line.
        Start,
        // Both traces run on to the point.
        Join,
        // Both traces' pens move unseen to the point, at the last drawn sample's level.
        Lift,
    };
    Kind kind = Kind::Start;
    double x = 0;
    // The values whose levels the point lies at.
    int spo2 = 0;
    int pulse = 0;
};

struct TrendWalkSeries {
    std::span<const int> spo2;
    std::span<const int> pulse;
    std::span<const QString> time;
    // Where the times are known to be shared clock texts in steady steps, as their writer noted.
    store::SharedClockStretch knownClocks{};
};

namespace walk {

inline int value(std::span<const int> values, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[i] : 0;
}

// Made at the program's start, so that a read past the series needs no check of it being made.
inline const QString kNoTime;

inline const QString& time(std::span<const QString> times, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < times.size() ? times[i] : kNoTime;
}

// The codes of the positions a walk writes, written straight into the times a stretch at a time:
// a day's walk so makes no call and no check of a text for each position. What an earlier walk
// left is written over, and emptied only where the walk passes a position by.
class PositionCodes {
public:
    explicit PositionCodes(store::PlotTimes& times)
        : m_times(times), m_staleFrom(times.staleFrom()), m_staleEnd(times.staleEnd()) {}
    PositionCodes(const PositionCodes&) = delete;
    PositionCodes& operator=(const PositionCodes&) = delete;
    ~PositionCodes() {
        if (m_codes != nullptr) {
            m_times.endWrite(m_written);
        }
    }
    // `p` below the times' size.
    void set(std::size_t p, store::PlotTimes::Code code) {
        if (p >= m_end) {
            reach(p);
        }
        passTo(p);
        m_codes[p] = code;
        m_written = std::max(m_written, p + 1);
    }
    // The `count` positions from `p` on, each code `codeStep` after the one before; those from
    // the times' size on are left out.
    void setRun(std::size_t p, std::size_t count, store::PlotTimes::Code code,
                store::PlotTimes::Code codeStep) {
        const std::size_t end = p + std::min(count, m_times.size() - std::min(p, m_times.size()));
        while (p < end) {
            if (p >= m_end) {
                reach(p);
            }
            const std::size_t stop = std::min(end, m_end);
            passTo(p);
            // Eight codes a store: the compiler leaves such a loop one code a store at the
            // optimisation the program is built with.
            constexpr std::size_t kLanes = 8;
            using Lanes [[gnu::vector_size(kLanes * sizeof(store::PlotTimes::Code))]] =
                store::PlotTimes::Code;
            Lanes lanes = {};
            for (std::size_t k = 0; k < kLanes; ++k) {
                lanes[k] = code + store::PlotTimes::Code(k) * codeStep;
            }
            for (; p + kLanes <= stop; p += kLanes, code += kLanes * codeStep) {
                std::memcpy(m_codes + p, &lanes, sizeof lanes);
                lanes += store::PlotTimes::Code(kLanes) * codeStep;
            }
            for (; p < stop; ++p, code += codeStep) {
                m_codes[p] = code;
            }
            m_written = std::max(m_written, p);
        }
    }

private:
    // Only the pages of the positions written are touched, as a write of each position does.
    static constexpr std::size_t kStretch = 16384;
    void reach(std::size_t p) {
        m_end = std::min(m_times.size(), p + kStretch);
        m_codes = m_times.beginWriteOver(m_end);
    }
    // Empties what an earlier walk left between the last position written and `p`.
    void passTo(std::size_t p) {
        const std::size_t stop = std::min(p, m_staleEnd);
        for (std::size_t q = std::max(m_written, m_staleFrom); q < stop; ++q) {
            m_codes[q] = store::PlotTimes::kEmptyCode;
        }
    }

    store::PlotTimes& m_times;
    store::PlotTimes::Code* m_codes = nullptr;
    std::size_t m_end = 0;
    std::size_t m_written = 0;
    // The positions that may hold what an earlier walk wrote.
    std::size_t m_staleFrom;
    std::size_t m_staleEnd;
};

}  // namespace walk

// Samples 0 to `lastSample` every `interval` seconds, each step handed to `take` in turn;
// nothing while the data are invalid. `xTime` is made afresh with the positions 0 to
// 10 x `lastSample`. The step is a template so that a walk of a day costs no call per sample. A
// take with room(count) and placed(count, x, step) is given each steady stretch's joins at once
// instead: room gives where up to `count` values of each series go side by side (a struct of
// pointers spo2 and pulse), which the walk writes as it reads them, and placed the joins of the
// first `count` written, the first at `x`, each further one `step` after the last as a sum.
template <class Take>
void trendWalk(const TrendWalkSeries& series, int lastSample, int interval, bool invalid,
               store::PlotTimes& xTime, Take&& take) {
    constexpr bool kTakesStretches = requires(Take & taker, std::size_t count) {
        taker.room(count).spo2;
        taker.placed(count, 0.0, 0.0);
    };
    constexpr int kNoValue = 254;
    constexpr int kDaySeconds = 86400;
    // A step of more than this many intervals is a pause in the recording.
    constexpr double kGapIntervals = 3.0;
    // A sample count beyond the series (a damaged file) walks no further than the series.
    const std::size_t samples =
        std::min(static_cast<std::size_t>(std::max(lastSample, 0)), series.time.size());
    xTime.assign(samples * 10 + 1, QString());
    if (invalid) {
        return;
    }
    const double positions = static_cast<double>(xTime.size());
    double x = 0;
    double step = 0;
    bool gap = false;
    bool first = true;
    int last = 0;
    std::optional<int> lastDelta;
    const char16_t* const clocks = store::clockCharacters();
    // A shared clock text gives its seconds by its place in the table, without a parse, and is
    // written as its clock code.
    const auto sharedSeconds = [clocks](const QString& text) {
        return store::sharedClockSeconds(text, clocks);
    };
    const auto clockSeconds = [](const QString& text, int shared) {
        return shared >= 0 ? shared : live::sampleSeconds(text);
    };
    walk::PositionCodes codes(xTime);
    // Each sample's clock is read once, as the step to it is found.
    int shared = sharedSeconds(walk::time(series.time, 0));
    int seconds = 0;
    // The samples read without a check of the series' ends: each and the one after it.
    const auto lastOf = [](std::size_t size) { return size == 0 ? 0 : size - 1; };
    const int held = int(std::min({samples, lastOf(series.time.size()), lastOf(series.spo2.size()),
                                   lastOf(series.pulse.size())}));
    for (int i = 0; i <= lastSample; ++i) {
        // A steady stretch: joined samples of shared clock times, each the step before after
        // the one before it, which leave the step and the joining as they stand. Nearly a whole
        // day is one. Its end is found first in a loop that checks it and writes its values; its
        // joins and its positions then follow, each in a loop of its own.
        if (i > 0 && !first && !gap && lastDelta && shared >= 0) {
            const int* const spo2Of = series.spo2.data();
            const int* const pulseOf = series.pulse.data();
            const QString* const timeOf = series.time.data();
            const int delta = *lastDelta;
            // The stretch's clock texts lie `delta` texts apart in the table, each known by its
            // place alone, as far as the table reaches.
            store::SharedClockRun next(seconds, delta, clocks);
            const int limit = i + int(next.within(std::size_t(std::max(held - i, 0))));
            // The taker's values are written as the stretch is found, a block as it is checked.
            [[maybe_unused]] auto room = [&] {
                if constexpr (kTakesStretches) {
                    return take.room(std::size_t(limit - i));
                } else {
                    return 0;
                }
            }();
            // A block of samples is checked at once, its values eight lanes a step and its texts
            // each in a loop of its own that only gathers what differs; the texts their writer
            // noted as the next ones are not looked at.
            constexpr int kLanes = 8;
            using Lanes [[gnu::vector_size(kLanes * sizeof(int))]] = int;
            // Taken into lanes given, not returned: a return of lanes is an ABI of its own.
            const auto load = [](Lanes& lanes, const int* values) {
                std::memcpy(&lanes, values, sizeof lanes);
            };
            const std::size_t knownEnd = next.knownEnd(series.knownClocks, std::size_t(i) + 1);
            const auto blockEnds = [&](int from, int samples) {
                Lanes bad = {};
                for (int k = from; k < from + samples; k += kLanes) {
                    Lanes spo2;
                    Lanes pulse;
                    Lanes nextSpo2;
                    Lanes nextPulse;
                    load(spo2, spo2Of + k);
                    load(pulse, pulseOf + k);
                    load(nextSpo2, spo2Of + k + 1);
                    load(nextPulse, pulseOf + k + 1);
                    bad |= (spo2 < 20) | (spo2 > 100) | (pulse == kNoValue) |
                           ((nextSpo2 | nextPulse) == 0);
                    if constexpr (kTakesStretches) {
                        std::memcpy(room.spo2 + (k - i), &spo2, sizeof spo2);
                        std::memcpy(room.pulse + (k - i), &pulse, sizeof pulse);
                    }
                }
                int any = 0;
                for (int lane = 0; lane < kLanes; ++lane) {
                    any |= bad[lane];
                }
                return any != 0 || (std::size_t(from + samples) + 1 > knownEnd &&
                                    !next.nextAre(timeOf + from + 1, std::size_t(samples)));
            };
            // Whether sample `k` ends the stretch, its values written.
            const auto ends = [&](int k) {
                if constexpr (kTakesStretches) {
                    room.spo2[k - i] = spo2Of[k];
                    room.pulse[k - i] = pulseOf[k];
                }
                return (unsigned(spo2Of[k] - 20) > 80U) | (pulseOf[k] == kNoValue) |
                       !next.isNext(timeOf[k + 1]) | ((spo2Of[k + 1] | pulseOf[k + 1]) == 0);
            };
            // A day's stretch goes by in long blocks; its end is then found in short ones.
            constexpr int kLongBlock = 8 * kLanes;
            constexpr int kBlock = 2 * kLanes;
            int end = i;
            for (; limit - end >= kLongBlock && !blockEnds(end, kLongBlock); end += kLongBlock) {
                next.advance(kLongBlock);
            }
            for (; limit - end >= kBlock && !blockEnds(end, kBlock); end += kBlock) {
                next.advance(kBlock);
            }
            for (; end < limit && !ends(end); ++end) {
                next.advance();
            }
            const auto count = static_cast<std::size_t>(end - i);
            if constexpr (kTakesStretches) {
                if (count != 0) {
                    take.placed(count, x, step);
                }
            } else {
                double at = x;
                for (int j = i; j < end; ++j, at += step) {
                    take(TrendWalkStep{TrendWalkStep::Kind::Join, at, spo2Of[j], pulseOf[j]});
                }
            }
            const store::PlotTimes::Code code = store::PlotTimes::clockCode(seconds);
            if (step == 1 && x >= 0 && x == std::floor(x) &&
                platform::SeriesTrace::exactSums(x, step, double(count))) {
                // Each sample a position of its own, one after another.
                codes.setRun(static_cast<std::size_t>(x), count, code,
                             store::PlotTimes::Code(delta));
                x += double(count);
            } else {
                for (std::size_t j = 0; j < count; ++j, x += step) {
                    const double p = platform::nearestWhole(x);
                    if (p >= 0 && p < positions) {
                        codes.set(static_cast<std::size_t>(p),
                                  code + store::PlotTimes::Code(j) * store::PlotTimes::Code(delta));
                    }
                }
            }
            if (count != 0) {
                last = end - 1;
                shared = seconds = seconds + int(count) * delta;
            }
            i = end;
        }
        const QString& time = walk::time(series.time, i);
        if (time.isEmpty()) {
            break;
        }
        const int spo2 = walk::value(series.spo2, i);
        const int pulse = walk::value(series.pulse, i);
        if (spo2 >= 20 && spo2 <= 100 && pulse != kNoValue && !gap) {
            take(TrendWalkStep{first ? TrendWalkStep::Kind::Start : TrendWalkStep::Kind::Join, x,
                               spo2, pulse});
            first = false;
            last = i;
        } else {
            take(TrendWalkStep{TrendWalkStep::Kind::Lift, x, walk::value(series.spo2, last),
                               walk::value(series.pulse, last)});
        }
        const double p = platform::nearestWhole(x);
        if (p >= 0 && p < positions) {
            codes.set(static_cast<std::size_t>(p),
                      shared >= 0 ? store::PlotTimes::clockCode(shared) : xTime.codeOf(time));
        }
        // The samples after the recording hold 0 in both values.
        if (walk::value(series.spo2, i + 1) == 0 && walk::value(series.pulse, i + 1) == 0) {
            break;
        }
        const int t1 = i == 0 ? clockSeconds(time, shared) : seconds;
        const QString& nextTime = walk::time(series.time, i + 1);
        shared = sharedSeconds(nextTime);
        seconds = clockSeconds(nextTime, shared);
        const int t2 = t1 > seconds ? seconds + kDaySeconds : seconds;
        // Consecutive samples mostly lie one interval apart: the quotient is kept.
        if (interval != 0 && t2 - t1 != lastDelta) {
            lastDelta = t2 - t1;
            step = static_cast<double>(t2 - t1) / interval;
        }
        gap = step > kGapIntervals;
        x += step;
    }
}

}  // namespace longrec
