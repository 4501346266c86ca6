#include "graphs/TrendPlot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <utility>

#include "common/FieldNumbers.h"
#include "common/LiveGraphScale.h"
#include "graphs/TrendStepDraw.h"
#include "platform/NearestWhole.h"
#include "platform/SeriesTrace.h"
#include "platform/WideLoops.h"
#include "store/SharedClock.h"

namespace graphs {

namespace {

constexpr int kTrendNoValue = 254;
// A live record's SpO2 without a pulse rate.
constexpr int kTrendNoPulse = 255;
constexpr int kTrendCode259 = 259;
constexpr int kTrendHatched = 450;
constexpr int kTrendDaySeconds = 86400;
// A step of more than this many intervals is a hole in the recording.
constexpr double kTrendGapIntervals = 3.0;

bool trendHas(std::span<const int> values, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < values.size();
}

const QString kTrendNoTime;

// The strip mark of a valid sample by its class: SpO2 below its lower line adds 1, the pulse
// rate outside its lines 2; class 0 has none.
int trendMarkClass(int spo2, int pulse, const TrendPlotSettings& s) {
    return int(spo2 < s.spo2Lower) + 2 * int((pulse < s.pulseLower) | (pulse > s.pulseUpper));
}
constexpr StripMark kTrendClassMarks[] = {StripMark::NoValue, StripMark::Spo2Low,
                                          StripMark::PulseOut, StripMark::Both};

// The curves' points of sample i; an element that is not there lies at the bottom value.
struct TrendPoint {
    int spo2Y;
    int pulseY;
};

TrendPoint trendPointOf(const TrendSeries& series, int i, const TrendPlotSettings& s) {
    const int spo2 = trendHas(series.spo2, i) ? series.spo2[i] : 0;
    const int pulse = trendHas(series.pulse, i) ? series.pulse[i] : 0;
    return {s.spo2Height - (10 * spo2 - s.spo2Bottom10), s.pulseHeight - (pulse - s.pulseBottom)};
}

// The seconds of the day of a sample's clock text, as live::sampleSeconds reads them, and
// whether it is a clock time of the day, which the plot's time texts keep as its number.
struct TrendClock {
    int seconds;
    bool clock;
};

TrendClock trendClock(const char16_t* clocks, const QString& time) {
    const int shared = store::sharedClockSeconds(time, clocks);
    if (shared >= 0) {
        return {shared, true};
    }
    if (const std::optional<platform::dora::ClockParts> parts = platform::dora::clockParts(time)) {
        return {parts->ofDay(), parts->withinDay()};
    }
    return {live::otherSampleSeconds(time), false};
}

// Four samples' values at once: the compiler leaves such loops one sample a step at the
// optimisation the program is built with.
using TrendLanes [[gnu::vector_size(4 * sizeof(int))]] = int;

bool anyTrendLane(TrendLanes lanes) {
    return (lanes[0] | lanes[1] | lanes[2] | lanes[3]) != 0;
}

// A steady stretch is looked at in blocks of this many samples, eight at a time.
constexpr std::size_t kSteadyBlock = 32;
using TrendWide [[gnu::vector_size(8 * sizeof(int))]] = int;
constexpr std::size_t kWideLanes = 8;

// Taken by reference: a vector of this size is passed in registers only where AVX is.
void loadWide(TrendWide& lanes, const int* values) {
    std::memcpy(&lanes, values, sizeof lanes);
}

bool anyWideLane(const TrendWide& lanes) {
    TrendLanes low;
    TrendLanes high;
    std::memcpy(&low, &lanes, sizeof low);
    std::memcpy(&high, reinterpret_cast<const char*>(&lanes) + sizeof low, sizeof high);
    return anyTrendLane(low | high);
}

// Whether a block holds a pulse rate that is no reading, 254 or 255.
bool blockHasNoPulse(const int* pulse) {
    int found = 0;
    for (std::size_t k = 0; k < kSteadyBlock; ++k) {
        found |= int((pulse[k] | 1) == kTrendNoPulse);
    }
    return found != 0;
}

// Where the values of the samples looked at are written as they are read, from the first one
// looked at on: the curves' traces read them there.
struct TrendValuesTo {
    int* spo2;
    int* pulse;
};

// How many of the `blocks` whole blocks from sample `from` on hold valid values only; the first
// sample of each of them that holds a strip mark is put into `markedBlocks`. A block's values are
// first brought down to their lowest and highest in each lane, which tell validity and marks
// apart for a whole block in a few steps. The values of every block looked at are written to `to`.
PEDION_WIDE_LOOP std::size_t validBlocks(const int* spo2Of, const int* pulseOf, std::size_t from,
                                         std::size_t blocks, const TrendPlotSettings& s,
                                         std::vector<std::size_t>& markedBlocks, TrendValuesTo to) {
    const int spo2Lower = s.spo2Lower;
    const int pulseLower = s.pulseLower;
    const int pulseUpper = s.pulseUpper;
    std::size_t b = 0;
    for (; b < blocks; ++b) {
        const std::size_t at = from + b * kSteadyBlock;
        TrendWide spo2Low;
        TrendWide pulseLow;
        loadWide(spo2Low, spo2Of + at);
        loadWide(pulseLow, pulseOf + at);
        const std::size_t toAt = b * kSteadyBlock;
        std::memcpy(to.spo2 + toAt, &spo2Low, sizeof spo2Low);
        std::memcpy(to.pulse + toAt, &pulseLow, sizeof pulseLow);
        TrendWide spo2High = spo2Low;
        TrendWide pulseHigh = pulseLow;
        for (std::size_t k = kWideLanes; k < kSteadyBlock; k += kWideLanes) {
            TrendWide spo2;
            TrendWide pulse;
            loadWide(spo2, spo2Of + at + k);
            loadWide(pulse, pulseOf + at + k);
            std::memcpy(to.spo2 + toAt + k, &spo2, sizeof spo2);
            std::memcpy(to.pulse + toAt + k, &pulse, sizeof pulse);
            spo2Low = spo2 < spo2Low ? spo2 : spo2Low;
            spo2High = spo2 > spo2High ? spo2 : spo2High;
            pulseLow = pulse < pulseLow ? pulse : pulseLow;
            pulseHigh = pulse > pulseHigh ? pulse : pulseHigh;
        }
        // A lane whose pulse rates reach over the no-reading codes may hold one.
        const TrendWide doubtful = (spo2Low < 20) | (spo2High > 100) |
                                   ((pulseHigh >= kTrendNoValue) & (pulseLow <= kTrendNoPulse));
        const TrendWide marked =
            (spo2Low < spo2Lower) | (pulseLow < pulseLower) | (pulseHigh > pulseUpper);
        if (!anyWideLane(doubtful | marked)) {
            continue;
        }
        if (anyWideLane(doubtful) &&
            (anyWideLane((spo2Low < 20) | (spo2High > 100)) || blockHasNoPulse(pulseOf + at))) {
            break;
        }
        if (anyWideLane(marked)) {
            markedBlocks.push_back(at);
        }
    }
    return b;
}

// How far from `from` whole blocks of steady samples reach below `end`: valid values, and the
// next sample's clock text the shared one `delta` seconds after the last, known by its place in
// the table alone. The texts their writer noted as the next ones are not looked at, so that a
// day's check is that of its values alone; the others are looked at a block at a time before
// the block's values. The first sample of each steady block with a strip mark is put into
// `markedBlocks`, so that no later look reads them again; the values of the blocks looked at are
// written to `to`.
std::size_t steadyBlocksEnd(const int* spo2Of, const int* pulseOf, const QString* timeOf,
                            const store::SharedClockStretch& knownClocks, const char16_t* clocks,
                            std::size_t from, std::size_t end, int seconds, int delta,
                            const TrendPlotSettings& s, std::vector<std::size_t>& markedBlocks,
                            TrendValuesTo to) {
    store::SharedClockRun next(seconds, delta, clocks);
    const std::size_t blocks = next.within(end - from) / kSteadyBlock;
    // A block's texts are those of its samples' next ones.
    const std::size_t knownEnd = next.knownEnd(knownClocks, from + 1);
    const std::size_t known =
        knownEnd > from + kSteadyBlock ? std::min(blocks, (knownEnd - from - 1) / kSteadyBlock) : 0;
    std::size_t done = validBlocks(spo2Of, pulseOf, from, known, s, markedBlocks, to);
    if (done < known) {
        return from + done * kSteadyBlock;
    }
    next.advance(done * kSteadyBlock);
    for (; done < blocks; ++done) {
        const std::size_t at = from + done * kSteadyBlock;
        if (!next.nextAre(timeOf + at + 1, kSteadyBlock) ||
            validBlocks(spo2Of, pulseOf, at, 1, s, markedBlocks,
                        {to.spo2 + (at - from), to.pulse + (at - from)}) == 0) {
            break;
        }
        next.advance(kSteadyBlock);
    }
    return from + done * kSteadyBlock;
}

// How many of x, x + step, ... (up to `most` of them, their sums exact) lie at or before stopX.
std::size_t stepsWithin(double x, double step, double stopX, std::size_t most) {
    if (stopX < x) {
        return 0;
    }
    if (step == 0) {
        return most;
    }
    const double guess = std::floor((stopX - x) / step) + 1;
    auto k = guess < double(most) ? static_cast<std::size_t>(guess) : most;
    while (k > 0 && stopX < x + double(k - 1) * step) {
        --k;
    }
    while (k < most && !(stopX < x + double(k) * step)) {
        ++k;
    }
    return k;
}

// `from`, `from + 1`, ... into the n elements at `to`, eight a store: the compiler leaves such a
// loop one element a store at the optimisation the program is built with.
PEDION_WIDE_LOOP void fillCounting(int* to, std::size_t n, int from) {
    TrendWide value = TrendWide{0, 1, 2, 3, 4, 5, 6, 7} + from;
    std::size_t j = 0;
    for (; j + kWideLanes <= n; j += kWideLanes) {
        std::memcpy(to + j, &value, sizeof value);
        value += int(kWideLanes);
    }
    for (; j < n; ++j) {
        to[j] = from + static_cast<int>(j);
    }
}

// Where a run of plot positions is written: the arrays' buffers at its first position; the maps'
// two null where no maps are built.
struct TrendRunTo {
    int* sampleNo;
    store::PlotTimes::Code* time;
    int* spo2;
    int* pulse;
    int* xSample;
    store::PlotTimes::Code* xTime;
};

// The n positions of a run, every array of them in one pass over the positions: sample numbers
// from i0 and time codes from c0 by `by`, eight at a store, and the values copied.
PEDION_WIDE_LOOP void writeTrendRun(const TrendRunTo& to, std::size_t n, int i0,
                                    store::PlotTimes::Code c0, store::PlotTimes::Code by,
                                    const int* spo2, const int* pulse) {
    using Code = store::PlotTimes::Code;
    using Codes [[gnu::vector_size(kWideLanes * sizeof(Code))]] = Code;
    TrendWide number = TrendWide{0, 1, 2, 3, 4, 5, 6, 7} + i0;
    Codes code = Codes{0, 1, 2, 3, 4, 5, 6, 7} * by + c0;
    const Code codesAhead = Code(kWideLanes) * by;
    // Held apart, so that no store makes the loop read the pointers again.
    int* const sampleNo = to.sampleNo;
    Code* const times = to.time;
    int* const spo2To = to.spo2;
    int* const pulseTo = to.pulse;
    int* const xSample = to.xSample;
    Code* const xTime = to.xTime;
    std::size_t j = 0;
    if (xSample != nullptr) {
        for (; j + kWideLanes <= n; j += kWideLanes) {
            std::memcpy(sampleNo + j, &number, sizeof number);
            std::memcpy(times + j, &code, sizeof code);
            std::memcpy(spo2To + j, spo2 + j, sizeof number);
            std::memcpy(pulseTo + j, pulse + j, sizeof number);
            std::memcpy(xSample + j, &number, sizeof number);
            std::memcpy(xTime + j, &code, sizeof code);
            number += int(kWideLanes);
            code += codesAhead;
        }
    } else {
        for (; j + kWideLanes <= n; j += kWideLanes) {
            std::memcpy(sampleNo + j, &number, sizeof number);
            std::memcpy(times + j, &code, sizeof code);
            std::memcpy(spo2To + j, spo2 + j, sizeof number);
            std::memcpy(pulseTo + j, pulse + j, sizeof number);
            number += int(kWideLanes);
            code += codesAhead;
        }
    }
    for (; j < n; ++j) {
        const int sample = i0 + static_cast<int>(j);
        const Code time = c0 + static_cast<Code>(j) * by;
        sampleNo[j] = sample;
        times[j] = time;
        spo2To[j] = spo2[j];
        pulseTo[j] = pulse[j];
        if (xSample != nullptr) {
            xSample[j] = sample;
            xTime[j] = time;
        }
    }
}

// The positions of an array that may hold what an earlier drawing wrote there.
struct TrendStale {
    std::size_t from = 0;
    std::size_t end = 0;

    template <class Array>
    static TrendStale of(const Array& a) {
        return {a.staleFrom(), a.staleEnd()};
    }
    // Empties those of them from `first` to `last`, which a write passed over.
    template <class T>
    void empty(T* to, std::size_t first, std::size_t last) const {
        for (std::size_t p = std::max(first, from); p < std::min(last, end); ++p) {
            to[p] = T{};
        }
    }
};

// The plot arrays written through their buffers, as their operator[] would write them, for the
// positions a plot may reach: below the arrays' size and no further than the window's end.
// What an earlier drawing left at a position the plot passes over is emptied as it passes.
class TrendRecorder {
public:
    // `samplesEnd` is past the last sample the plot may reach.
    TrendRecorder(live::PlotArrays& a, double stopX, long long samplesEnd, bool maps)
        : m_a(a),
          m_end(reach(stopX, a.sampleNo.size())),
          m_maps(maps),
          m_sampleXSize(maps ? a.sampleX.size() : 0),
          m_stale{TrendStale::of(a.sampleNo), TrendStale::of(a.time),    TrendStale::of(a.spo2),
                  TrendStale::of(a.pulse),    TrendStale::of(a.xSample), TrendStale::of(a.xTime),
                  TrendStale::of(a.sampleX)},
          m_sampleNo(a.sampleNo.beginWriteOver(m_end)),
          m_time(a.time.beginWriteOver(m_end)),
          m_spo2(a.spo2.beginWriteOver(m_end)),
          m_pulse(a.pulse.beginWriteOver(m_end)),
          m_xSample(maps ? a.xSample.beginWriteOver(m_end) : nullptr),
          m_xTime(maps ? a.xTime.beginWriteOver(m_end) : nullptr),
          m_sampleX(maps ? a.sampleX.beginWriteOver(std::min<std::size_t>(
                               m_sampleXSize, static_cast<std::size_t>(std::max(samplesEnd, 0LL))))
                         : nullptr) {}
    TrendRecorder(const TrendRecorder&) = delete;
    TrendRecorder& operator=(const TrendRecorder&) = delete;
    // Ending a write of no position leaves an array as it was.
    ~TrendRecorder() {
        m_a.sampleNo.endWrite(m_positions);
        m_a.time.endWrite(m_positions);
        m_a.spo2.endWrite(m_positions);
        m_a.pulse.endWrite(m_positions);
        if (m_maps) {
            m_a.xSample.endWrite(m_positions);
            m_a.xTime.endWrite(m_positions);
            if (m_samples != 0) {
                m_a.sampleX.endWrite(m_samples);
            }
        }
    }

    void record(int i, const QString& time, const TrendClock& clock, int spo2, int pulse,
                double x) {
        const double p = platform::nearestWhole(x);
        if (!(p >= 0 && p < static_cast<double>(m_end))) {
            return;
        }
        const auto at = static_cast<std::size_t>(p);
        passTo(at + 1);
        m_sampleNo[at] = i;
        const store::PlotTimes::Code code =
            clock.clock ? store::PlotTimes::clockCode(clock.seconds) : m_a.time.codeOf(time);
        m_time[at] = code;
        m_spo2[at] = spo2;
        m_pulse[at] = pulse;
        if (m_maps) {
            const auto sample = static_cast<std::size_t>(i);
            if (sample < m_sampleXSize) {
                passSamplesTo(sample + 1);
                m_sampleX[sample] = static_cast<int>(p);
            }
            m_xSample[at] = i;
            m_xTime[at] = clock.clock ? code : m_a.xTime.codeOf(time);
        }
    }

    // The samples first.. of a steady stretch whose positions are x, x + 1, ... exactly, their
    // clocks `seconds` on by `delta` a sample: as record() at each, each array in a loop of its
    // own, so that every one is a single run of stores.
    void recordRun(std::size_t first, std::size_t count, int seconds, int delta, const int* spo2,
                   const int* pulse, double x) {
        // The samples whose positions lie below the end; the first positions may lie before 0.
        const double lowX = std::max(0.0, -x);
        const double highX = std::min(static_cast<double>(count), static_cast<double>(m_end) - x);
        if (!(lowX < highX)) {
            return;
        }
        const auto low = static_cast<std::size_t>(lowX);
        const auto high = static_cast<std::size_t>(highX);
        const auto p0 = static_cast<std::size_t>(x + lowX);
        const std::size_t n = high - low;
        const auto i0 = static_cast<int>(first + low);
        const int s0 = seconds + static_cast<int>(low) * delta;
        // The run's own positions are written, not passed over.
        passTo(p0 + 1);
        m_positions = std::max(m_positions, p0 + n);
        const store::PlotTimes::Code c0 = store::PlotTimes::clockCode(s0);
        const auto by = static_cast<store::PlotTimes::Code>(delta);
        writeTrendRun({m_sampleNo + p0, m_time + p0, m_spo2 + p0, m_pulse + p0,
                       m_maps ? m_xSample + p0 : nullptr, m_maps ? m_xTime + p0 : nullptr},
                      n, i0, c0, by, spo2 + first + low, pulse + first + low);
        if (m_maps) {
            const std::size_t samplesEnd = std::min(first + high, m_sampleXSize);
            if (first + low < samplesEnd) {
                passSamplesTo(first + low + 1);
                m_samples = std::max(m_samples, samplesEnd);
                fillCounting(m_sampleX + first + low, samplesEnd - (first + low),
                             static_cast<int>(p0));
            }
        }
    }

private:
    enum StaleOf { kSampleNo, kTime, kSpo2, kPulse, kXSample, kXTime, kSampleX, kStaleArrays };

    // The positions up to `end` are about to be written or passed over: the last one is written
    // and every one before it was, or is emptied now.
    void passTo(std::size_t end) {
        if (end <= m_positions + 1) {
            m_positions = std::max(m_positions, end);
            return;
        }
        const std::size_t last = end - 1;
        m_stale[kSampleNo].empty(m_sampleNo, m_positions, last);
        m_stale[kTime].empty(m_time, m_positions, last);
        m_stale[kSpo2].empty(m_spo2, m_positions, last);
        m_stale[kPulse].empty(m_pulse, m_positions, last);
        if (m_maps) {
            m_stale[kXSample].empty(m_xSample, m_positions, last);
            m_stale[kXTime].empty(m_xTime, m_positions, last);
        }
        m_positions = end;
    }
    void passSamplesTo(std::size_t end) {
        if (end > m_samples + 1) {
            m_stale[kSampleX].empty(m_sampleX, m_samples, end - 1);
        }
        m_samples = std::max(m_samples, end);
    }

    // A recorded sample lies at x <= stopX, so at no position past its nearest.
    static std::size_t reach(double stopX, std::size_t size) {
        const double last = platform::nearestWhole(stopX);
        if (!(last >= 0)) {
            return 0;
        }
        return last < static_cast<double>(size) ? static_cast<std::size_t>(last) + 1 : size;
    }

    live::PlotArrays& m_a;
    std::size_t m_end;
    bool m_maps;
    std::size_t m_sampleXSize;
    std::array<TrendStale, kStaleArrays> m_stale;
    int* m_sampleNo;
    store::PlotTimes::Code* m_time;
    int* m_spo2;
    int* m_pulse;
    int* m_xSample;
    store::PlotTimes::Code* m_xTime;
    int* m_sampleX;
    std::size_t m_positions = 0;
    std::size_t m_samples = 0;
};

}  // namespace

namespace {

// The plot loop, giving each step to `sink` in turn. Flattened: the steps and the clock reads
// are too many for calls.
template <class Sink>
[[gnu::flatten]] void plotTrendTo(const TrendSeries& series, const TrendPlotSettings& settings,
                                  live::PlotArrays& arrays, Sink& sink) {
    // A sink may take a steady stretch's joins at once, their values written into its room as
    // they are looked at, and its marks one by one.
    constexpr bool kTakesStretches = requires(Sink & taker) {
        taker.room(std::size_t{0});
        taker.joins(std::size_t{0}, 0.0, 0.0);
    };
    // Held apart, so that no write into the arrays makes the loop read the settings again.
    const TrendPlotSettings s = settings;
    double x = s.originX;
    // The point of the last valid sample, where a lift holds the curves.
    TrendPoint held = trendPointOf(series, 0, s);
    bool restart = true;
    bool timeGap = false;
    int run = 0;
    int since = 0;
    std::optional<TrendClock> nextClock;
    std::optional<int> lastDelta;
    double lastStep = 0;
    const double hatchEvery = s.windowSamples / 100.0;
    const double stopX = static_cast<double>(s.windowSamples) * s.interval;
    const long long last = static_cast<long long>(s.firstSample) + s.windowSamples;
    if (s.noValidData) {
        return;
    }
    // Read through their buffers: a sample outside a series reads as there.
    const int* const spo2Of = series.spo2.data();
    const int* const pulseOf = series.pulse.data();
    const QString* const timeOf = series.time.data();
    const std::size_t spo2Count = series.spo2.size();
    const std::size_t pulseCount = series.pulse.size();
    const std::size_t timeCount = series.time.size();
    const char16_t* const clocks = store::clockCharacters();
    TrendRecorder recorder(arrays, stopX, last + 1, s.buildMaps);
    // The blocks of a steady stretch that hold a strip mark, by their first samples.
    std::vector<std::size_t> markedBlocks;
    // The samples below it have the next sample's time and both values, within the window.
    const std::size_t steadyEnd =
        std::min({timeCount - std::min<std::size_t>(timeCount, 1), spo2Count, pulseCount,
                  static_cast<std::size_t>(std::max(last + 1, 0LL))});
    for (long long n = s.firstSample; n <= last; ++n) {
        // A steady stretch, most of a recording: valid samples joined one after another whose
        // shared clock texts lie the last step apart. Each is plotted as below, in a loop of its
        // own that looks at nothing else.
        if (!restart && !timeGap && nextClock && nextClock->clock && lastDelta && *lastDelta >= 0 &&
            s.interval != 0 && n >= 0) {
            const auto first = static_cast<std::size_t>(n);
            const int delta = *lastDelta;
            const double step = lastStep;
            // The stretch's samples are found first, then marked, drawn and recorded, each in a
            // loop of its own: one loop for all holds too much at once. The last one found may
            // lie past the window's end: it is drawn, but not recorded, and ends the plot.
            std::size_t at = first;
            // The samples below it lie in the whole blocks that steadyBlocksEnd looked at.
            std::size_t blocksEnd = first;
            bool pastWindow = false;
            // Every sample of the stretch lies below steadyEnd.
            TrendValuesTo valuesTo{};
            if constexpr (kTakesStretches) {
                const auto room = sink.room(steadyEnd - std::min(steadyEnd, first));
                valuesTo = {room.spo2, room.pulse};
            }
            // Sample j is steady when the next one's clock is `next`.
            const auto steady = [&](std::size_t j, int next) {
                const int spo2 = spo2Of[j];
                const int pulse = pulseOf[j];
                if constexpr (kTakesStretches) {
                    valuesTo.spo2[j - first] = spo2;
                    valuesTo.pulse[j - first] = pulse;
                }
                return spo2 >= 20 && spo2 <= 100 && pulse != kTrendNoValue &&
                       pulse != kTrendNoPulse &&
                       store::sharedClockSeconds(timeOf[j + 1], clocks) == next;
            };
            int seconds = nextClock->seconds;
            bool exact = false;
            markedBlocks.clear();
            // Looked at only for a stretch of a sample or more: clock texts of their own make
            // a stretch of none at every sample.
            if (at < timeCount && !timeOf[at].isEmpty() && at < steadyEnd &&
                steady(at, seconds + delta)) {
                // Sums of whole 1024ths: x plus k steps is the sum of k steps, taken at once.
                exact = platform::SeriesTrace::exactSums(x, step, double(steadyEnd - first));
                if (exact) {
                    // The first sample past the window is known beforehand, so that no sum of
                    // x holds back the loop.
                    const std::size_t stop = first + stepsWithin(x, step, stopX, steadyEnd - first);
                    // The list of steps looks at each sample alone: the blocked look is checked
                    // against it.
                    if constexpr (kTakesStretches) {
                        at = steadyBlocksEnd(spo2Of, pulseOf, timeOf, series.knownClocks, clocks,
                                             at, std::min(stop, steadyEnd), seconds, delta, s,
                                             markedBlocks, valuesTo);
                    }
                    blocksEnd = at;
                    seconds += static_cast<int>(at - first) * delta;
                    for (; at < std::min(stop, steadyEnd) && steady(at, seconds + delta); ++at) {
                        seconds += delta;
                    }
                    if (at == stop && at < steadyEnd && steady(at, seconds + delta)) {
                        pastWindow = true;
                        ++at;
                    }
                } else {
                    double atX = x;
                    for (; at < steadyEnd && steady(at, seconds + delta); ++at) {
                        if (stopX < atX) {
                            pastWindow = true;
                            ++at;
                            break;
                        }
                        seconds += delta;
                        atX += step;
                    }
                }
            }
            double markX = x;
            if constexpr (kTakesStretches) {
                // The marks are gathered without a branch and given a batch at a time, so that
                // no call between the samples holds back the sum of their x.
                std::array<StripMarkAt, 64> marked;
                const auto markAll = [&](auto xOf) {
                    std::size_t held = 0;
                    const auto give = [&] {
                        sink.marksAt(std::span(marked.data(), held));
                        held = 0;
                    };
                    const auto gather = [&](std::size_t j, std::size_t end) {
                        for (; j < end; ++j) {
                            const int markClass = trendMarkClass(spo2Of[j], pulseOf[j], s);
                            marked[held] = {xOf(j), kTrendClassMarks[markClass]};
                            held += std::size_t(markClass != 0);
                        }
                        if (held > marked.size() - kSteadyBlock) {
                            give();
                        }
                    };
                    // Of the blocks looked at, most of a recording, only those with a mark.
                    for (const std::size_t block : markedBlocks) {
                        gather(block, block + kSteadyBlock);
                    }
                    for (std::size_t j = blocksEnd; j < at; j += kSteadyBlock) {
                        gather(j, std::min(at, j + kSteadyBlock));
                    }
                    give();
                };
                if (exact) {
                    markAll([&](std::size_t j) { return x + double(j - first) * step; });
                } else {
                    markAll([&](std::size_t) { return std::exchange(markX, markX + step); });
                }
                sink.joins(at - first, x, step);
            } else {
                for (std::size_t j = first; j < at; ++j, markX += step) {
                    const int spo2 = spo2Of[j];
                    const int pulse = pulseOf[j];
                    const int markClass = trendMarkClass(spo2, pulse, s);
                    sink(TrendPlotStep{TrendPlotStep::Kind::Join, markX,
                                       s.spo2Height - (10 * spo2 - s.spo2Bottom10),
                                       s.pulseHeight - (pulse - s.pulseBottom), markClass != 0,
                                       kTrendClassMarks[markClass], static_cast<int>(j)});
                }
            }
            seconds = nextClock->seconds;
            const std::size_t recorded = at - std::size_t(pastWindow) - first;
            if (step == 1 && platform::nearestWhole(x) == x &&
                platform::SeriesTrace::exactSums(x, step, double(recorded))) {
                recorder.recordRun(first, recorded, seconds, delta, spo2Of, pulseOf, x);
                seconds += static_cast<int>(recorded) * delta;
                x += double(recorded);
            } else {
                for (std::size_t j = first; j < first + recorded; ++j) {
                    recorder.record(static_cast<int>(j), timeOf[j], TrendClock{seconds, true},
                                    spo2Of[j], pulseOf[j], x);
                    seconds += delta;
                    x += step;
                }
            }
            if (pastWindow) {
                return;
            }
            if (at != first) {
                run = 0;
                held = trendPointOf(series, static_cast<int>(at - 1), s);
            }
            nextClock = TrendClock{seconds, true};
            n = static_cast<long long>(at);
            if (n > last) {
                break;
            }
        }
        const int i = static_cast<int>(n);
        // A sample before the first is past every series too.
        const auto at = static_cast<std::size_t>(i);
        if (at >= timeCount || timeOf[at].isEmpty()) {
            break;
        }
        const bool both = at < spo2Count && at < pulseCount;
        const int spo2 = at < spo2Count ? spo2Of[at] : 0;
        // A sample without SpO2 has no pulse rate either, on the graph only: the stored series
        // keeps what the oximeter sent.
        int pulse = at < pulseCount ? pulseOf[at] : 0;
        if (!timeGap && both && spo2 >= 20 && spo2 <= 100 && pulse != kTrendNoValue &&
            pulse != kTrendNoPulse) {
            run = 0;
            held = {s.spo2Height - (10 * spo2 - s.spo2Bottom10),
                    s.pulseHeight - (pulse - s.pulseBottom)};
            // Set without a branch: which samples lie outside their lines is anyone's guess.
            const int markClass = trendMarkClass(spo2, pulse, s);
            // Given as a whole step: an appended copy needs no call.
            const TrendPlotStep step{
                restart ? TrendPlotStep::Kind::Start : TrendPlotStep::Kind::Join,
                x,
                held.spo2Y,
                held.pulseY,
                markClass != 0,
                kTrendClassMarks[markClass],
                i};
            sink(step);
            restart = false;
        } else {
            TrendPlotStep lift{TrendPlotStep::Kind::Lift, x, held.spo2Y, held.pulseY};
            lift.sample = i;
            if (spo2 == kTrendNoValue) {
                pulse = kTrendNoValue;
                lift.marked = true;
                lift.mark = StripMark::NoValue;
            } else if (spo2 == kTrendCode259) {
                lift.marked = true;
                lift.mark = StripMark::Code259;
            }
            sink(lift);
            if (spo2 == kTrendHatched) {
                ++run;
                ++since;
            }
            if (hatchEvery <= since || run == 1) {
                since = 0;
                TrendPlotStep hatch{TrendPlotStep::Kind::Hatch, x};
                hatch.sample = i;
                sink(hatch);
                restart = true;
            }
            if (spo2 != kTrendHatched) {
                run = 0;
            }
        }
        if (stopX < x) {
            break;
        }
        const QString& time = timeOf[at];
        const TrendClock now = nextClock ? *nextClock : trendClock(clocks, time);
        recorder.record(i, time, now, spo2, pulse, x);
        if (s.interval != 0) {
            // The next sample's clock is read once, here and as the next one's own.
            const QString& next = at + 1 < timeCount ? timeOf[at + 1] : kTrendNoTime;
            // Samples that share one text share its clock.
            const TrendClock after =
                next.constData() == time.constData() && next.size() == time.size()
                    ? now
                    : trendClock(clocks, next);
            nextClock = after;
            const int t1 = now.seconds;
            int t2 = after.seconds;
            if (t1 > t2) {
                t2 += kTrendDaySeconds;
            }
            // Consecutive samples mostly lie one interval apart: the quotient is kept.
            if (t2 - t1 != lastDelta) {
                lastDelta = t2 - t1;
                lastStep = static_cast<double>(t2 - t1) / s.interval;
            }
            const double step = lastStep;
            timeGap = step > kTrendGapIntervals;
            x += step;
        }
    }
}

}  // namespace

std::vector<TrendPlotStep> plotTrend(const TrendSeries& series, const TrendPlotSettings& settings,
                                     live::PlotArrays& arrays) {
    std::vector<TrendPlotStep> steps;
    // At most a lift and a hatch per sample.
    steps.reserve(2 * (std::size_t(std::max(settings.windowSamples, 0)) + 1));
    const auto append = [&steps](const TrendPlotStep& step) { steps.push_back(step); };
    plotTrendTo(series, settings, arrays, append);
    return steps;
}

void drawTrend(const TrendSeries& series, const TrendPlotSettings& settings,
               live::PlotArrays& arrays, const TrendStepSurfaces& surfaces,
               const TrendStepPens& pens, platform::KeptTraceValues* kept) {
    const int samples = std::max(settings.windowSamples, 0);
    TrendStepDrawer draw(surfaces, pens, series, settings, std::size_t(samples) + 1,
                         static_cast<double>(samples) * settings.interval, kept);
    plotTrendTo(series, settings, arrays, draw);
    draw.finish();
}

int protocolSamples(const QString& preMinutes, const QString& walkMinutes,
                    const QString& postMinutes, int interval) {
    const std::optional<int> pre = mainwindow::wholeNumber16(preMinutes.trimmed());
    const std::optional<int> walk = mainwindow::wholeNumber16(walkMinutes.trimmed());
    const std::optional<int> post = mainwindow::wholeNumber16(postMinutes.trimmed());
    if (!pre || !walk || !post || interval == 0) {
        return 0;
    }
    return static_cast<int>(std::nearbyint((*pre + *walk + *post) * 60.0 / interval));
}

bool recoveryPastWindow(const ComparisonWindowInput& in) {
    const int spo2After = in.spo2RecoveryIndex - in.windowFirst;
    const int pulseAfter = in.pulseRecoveryIndex - in.windowFirst;
    return in.protocolSamples < spo2After || in.protocolSamples < pulseAfter ||
           in.spo2RecoveryIndex == 0 || in.pulseRecoveryIndex == 0;
}

ComparisonWindow comparisonWindow(const ComparisonWindowInput& in, int recordingSamples) {
    ComparisonWindow out{recoveryPastWindow(in), in.windowSamples, in.maxSampleCount};
    if (out.recoveryPastWindow) {
        out.windowSamples = recordingSamples;
        if (out.maxSampleCount < out.windowSamples) {
            out.maxSampleCount = out.windowSamples;
        } else {
            out.windowSamples = out.maxSampleCount;
        }
        if (in.comparisonTabShown) {
            out.windowSamples = in.protocolSamples;
        }
    } else if (out.maxSampleCount < in.protocolSamples) {
        out.maxSampleCount = in.protocolSamples;
    } else if (in.multiSelect) {
        out.windowSamples = out.maxSampleCount;
    }
    return out;
}

}  // namespace graphs
