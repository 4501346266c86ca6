/*
 * Walks through the samples of a window and turns them into drawing steps, while filling the
 * arrays that map plot positions back to samples. The horizontal position advances by the time
 * between samples, not by their count, so missing samples leave room. plotWindow plots from the
 * first sample; plotWindowOn carries a PlotProgress from call to call and goes on from there if
 * continues() finds settings, arrays and already plotted samples unchanged. Both run the same
 * plotLoop, which also writes the no-value code into invalid samples of the caller's series.
 */
#include "common/LivePlot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/LiveGraphScale.h"
#include "common/RestOverlay.h"
#include "platform/Colors.h"

namespace live {

namespace {

constexpr std::uint32_t kStripSpo2 = platform::rgb(0, 0, 255);
constexpr std::uint32_t kStripPulse = platform::rgb(0, 192, 0);
constexpr std::uint32_t kStripBoth = platform::rgb(255, 0, 0);
constexpr std::uint32_t kStripNoValue = platform::rgb(64, 64, 64);
// A hatched sample; a sample inside a walk interruption has kRestCode.
constexpr int kHatchCode = 450;
constexpr int kNoPlotValue = 254;
// A record with an SpO2 and no pulse rate: the live series keeps the code beside the SpO2.
constexpr int kNoPulseValue = 255;

bool spo2Valid(int spo2) {
    return spo2 >= 20 && spo2 <= 100;
}

bool valuesValid(int spo2, int pulse) {
    return spo2Valid(spo2) && pulse != kNoPlotValue && pulse != kNoPulseValue;
}

// Bit 1 stands for a low SpO2 and bit 2 for a pulse rate outside its limits, so SpO2 85 under a
// limit of 90 with pulse 130 over a limit of 120 gives 3, the colour for both. 0xFFFFFFFF means no
// mark.
std::uint32_t alarmColour(int spo2, int pulse, const PlotSettings& s) {
    int code = 0;
    if (spo2 < s.spo2Lower) {
        code += 1;
    }
    if (pulse < s.pulseLower || pulse > s.pulseUpper) {
        code += 2;
    }
    switch (code) {
        case 1:
            return kStripSpo2;
        case 2:
            return kStripPulse;
        case 3:
            return kStripBoth;
        default:
            return 0xFFFFFFFF;
    }
}

long long roundLong(double value) {
    return static_cast<long long>(std::nearbyint(value));
}

}  // namespace

// Ten times the larger count: a window of 600 in a series of 1000 gives 10000.
int plotArrayBound(int windowSamples, int sampleCount) {
    return 10 * (sampleCount < windowSamples ? windowSamples : sampleCount);
}

// The bound is the last valid index, hence one element more; a negative bound empties the arrays.
// Without `maps` the three map arrays keep their contents.
void dimensionPlotArrays(PlotArrays& arrays, int bound, bool maps) {
    const std::size_t size = bound < 0 ? 0 : static_cast<std::size_t>(bound) + 1;
    arrays.sampleNo.assign(size, 0);
    arrays.time.assign(size, QString());
    arrays.spo2.assign(size, 0);
    arrays.pulse.assign(size, 0);
    if (maps) {
        arrays.sampleX.assign(size, 0);
        arrays.xSample.assign(size, 0);
        arrays.xTime.assign(size, QString());
    }
}

void prepareDayPlotArrays(PlotArrays& arrays) {
    constexpr int kDay = 86400;
    // As a day's drawing dimensions them; it writes about a position a sample.
    const auto room = static_cast<std::size_t>(plotArrayBound(kDay, kDay)) + 1;
    constexpr std::size_t kWritten = kDay;
    for (store::PlotArray<int>* values :
         {&arrays.sampleNo, &arrays.spo2, &arrays.pulse, &arrays.sampleX, &arrays.xSample}) {
        values->prepare(room, kWritten);
    }
    arrays.time.prepare(room, kWritten);
    arrays.xTime.prepare(room, kWritten);
}

namespace {

// An index outside the array is dropped and reported, so that the loop can note it in `outside`.
template <class Array, class T>
bool setAt(Array& array, long long index, const T& value) {
    if (index >= 0 && index < static_cast<long long>(array.size())) {
        array[static_cast<std::size_t>(index)] = value;
        return true;
    }
    return false;
}

// The plot loop from the state in `at` on; `at` ends in the state the loop stopped in.
PlotResult plotLoop(PlotSeries series, const PlotSettings& s, PlotArrays& arrays,
                    PlotProgress& at) {
    PlotResult result;
    // All three vectors are checked, as their lengths may differ.
    const auto inSeries = [&](long long i) {
        return i >= 0 && i < static_cast<long long>(series.time.size()) &&
               i < static_cast<long long>(series.spo2.size()) &&
               i < static_cast<long long>(series.pulse.size());
    };
    // The end is inclusive: 600 samples from 0 run over samples 0 to 600.
    const long long last = static_cast<long long>(s.windowSamples) + s.windowFirst;
    const long long plotted =
        std::min(last, static_cast<long long>(series.time.size()) - 1) - at.sample + 1;
    // A trace step and a strip mark at most per sample.
    result.steps.reserve(static_cast<std::size_t>(std::max(0LL, plotted) * 2));
    // Once the loop ends past the window's positions, a later plot must start over.
    bool ended = false;
    long long i = at.sample;
    for (; i <= last; ++i) {
        // A resumed plot that stopped before stepping has already plotted this sample, so it goes
        // straight to the time step; plotting it again would repeat its steps.
        if (!(at.beforeStep && i == at.sample)) {
            at.beforeStep = false;
            // Stopping here leaves `beforeStep` false, so a resumed plot tries this same sample
            // again.
            if (!inSeries(i) || series.time[i].isEmpty() ||
                (s.rangeState == 2 && i == s.rangeEndSample) || s.dataInvalid) {
                break;
            }
            const int spo2 = series.spo2[i];
            const int pulse = series.pulse[i];
            // With the stop at sample 400, the window from 100 and the walk end at 360, position
            // 300 becomes 360, and later samples go on from there.
            if (s.walkStopSample != 0 && s.walkStopMode == 1 &&
                at.x == static_cast<double>(s.walkStopSample) - s.windowFirst) {
                at.x = s.walkEnd;
            }
            // A valid sample right after a reception gap takes the other branch, so no line is
            // drawn to its level across the gap.
            if (valuesValid(spo2, pulse) && !at.gap) {
                at.hatchRun = 0;
                result.steps.push_back({at.newTrace ? PlotStep::Kind::Start : PlotStep::Kind::Join,
                                        at.x, spo2, pulse, 0});
                at.newTrace = false;
                at.lastJoined = i;
                const std::uint32_t strip = alarmColour(spo2, pulse, s);
                if (strip != 0xFFFFFFFF) {
                    result.steps.push_back({PlotStep::Kind::Strip, at.x, 0, 0, strip});
                }
            } else {
                // The lift keeps the level of the last joined sample, so the next join starts from
                // x at that level.
                if (inSeries(at.lastJoined)) {
                    result.steps.push_back({PlotStep::Kind::Lift, at.x, series.spo2[at.lastJoined],
                                            series.pulse[at.lastJoined], 0});
                }
                // A measured SpO2 whose record had no pulse rate is neither drawn nor marked,
                // and keeps what it stored.
                const bool pulseMissing = spo2Valid(spo2) && pulse == kNoPulseValue && !at.gap;
                if (spo2 != kRestCode && spo2 != kHatchCode && !pulseMissing) {
                    // A reading cut off only by a reception gap keeps its values: they were
                    // measured.
                    if (!spo2Valid(spo2) || pulse == kNoPlotValue) {
                        // Both values are replaced even if one was valid. 254 lies outside the
                        // SpO2 range, so later draws find the sample invalid as well.
                        series.spo2[i] = kNoPlotValue;
                        series.pulse[i] = kNoPlotValue;
                    }
                    result.steps.push_back({PlotStep::Kind::Strip, at.x, 0, 0, kStripNoValue});
                }
                if (spo2 == kHatchCode) {
                    at.hatchSeen = true;
                    ++at.hatchRun;
                    ++at.hatchSpacing;
                    // In a window of 1000 samples the first hatched sample of a run gets a line,
                    // then each tenth after it. The next valid sample starts a new trace instead
                    // of joining across the hatching.
                    if (at.hatchRun == 1 || at.hatchSpacing >= s.windowSamples / 100.0) {
                        at.hatchSpacing = 0;
                        result.steps.push_back({PlotStep::Kind::Hatch, at.x, 0, 0, 0});
                        at.newTrace = true;
                    }
                } else {
                    at.hatchRun = 0;
                }
            }

            // The steps of this sample are already in the result, but its array entries are not
            // written. `ended` makes the progress invalid, so the next plotWindowOn starts over.
            if (!(static_cast<double>(s.commInterval) * s.windowSamples >= at.x)) {
                ended = true;
                break;
            }
            // The value arrays are indexed with the shortfall added, the maps without it: x 10
            // with a shortfall of 60 goes to 70 in the former and 10 in the latter.
            const long long p = roundLong(at.x + s.preRestShortfall);
            bool inside = setAt(arrays.sampleNo, p, static_cast<int>(i));
            inside = setAt(arrays.time, p, series.time[i]) && inside;
            inside = setAt(arrays.spo2, p, series.spo2[i]) && inside;
            inside = setAt(arrays.pulse, p, series.pulse[i]) && inside;
            if (s.buildMaps) {
                const long long q = roundLong(at.x);
                inside = setAt(arrays.sampleX, i, static_cast<int>(q)) && inside;
                inside = setAt(arrays.xSample, q, static_cast<int>(i)) && inside;
                inside = setAt(arrays.xTime, q, series.time[i]) && inside;
            }
            at.outside = at.outside || !inside;
            if (at.checkSample < 0) {
                at.firstTime = series.time[i];
            }
            at.checkSample = i;
            // Read after the repair above, so that continues() compares with what the series now
            // holds.
            at.checkSpo2 = series.spo2[i];
            at.checkPulse = series.pulse[i];
            at.checkTime = series.time[i];
        }
        // A following sample with both values 0 counts as not there yet. The stop comes after
        // sample i was plotted, so a later call resumes with the step to i + 1. An interval of 0
        // also stops here, before the division below.
        if (!inSeries(i + 1) || (series.spo2[i + 1] == 0 && series.pulse[i + 1] == 0) ||
            s.commInterval == 0) {
            at.beforeStep = true;
            break;
        }
        // The time of sample i was read as the later one of the step before.
        const qint32 t1 = at.nextSeconds && at.nextIndex == i ? *at.nextSeconds
                                                              : live::sampleSeconds(series.time[i]);
        const qint32 later = live::sampleSeconds(series.time[i + 1]);
        at.nextSeconds = later;
        at.nextIndex = i + 1;
        qint32 t2 = later;
        // Past midnight the later time is smaller: 23:59:59 to 00:00:01 is 86399 to 1, which
        // becomes 86401 and gives 2 seconds.
        if (t2 < t1) {
            t2 += 86400;
        }
        const double dx = static_cast<double>(t2 - t1) / s.commInterval;
        // More than three intervals between two samples is a gap, and the flag acts on the later
        // sample in the next round.
        at.gap = dx > 3;
        at.x += dx;
    }
    at.sample = i;
    at.valid = !ended;
    at.settings = s;
    result.lastX = at.x;
    return result;
}

// Whether the plot stopped at `at` goes on under `s`: the samples it plotted and the positions
// they took are the same under the new settings, and the series still holds them.
bool continues(const PlotProgress& at, PlotSeries series, const PlotSettings& s,
               const PlotArrays& arrays, std::size_t size) {
    // The arrays must still have the size of the last plot. They may grow only if no earlier write
    // fell outside them, since such a write would now have a place.
    if (!at.valid || arrays.sampleNo.size() != at.bound || arrays.time.size() != at.bound ||
        arrays.spo2.size() != at.bound || arrays.pulse.size() != at.bound || size < at.bound ||
        (size != at.bound && at.outside)) {
        return false;
    }
    // Evening out the window size lets the defaulted comparison cover the other settings,
    // including fields added later.
    PlotSettings same = s;
    same.windowSamples = at.settings.windowSamples;
    if (!(same == at.settings) || s.windowSamples < at.settings.windowSamples ||
        (s.windowSamples != at.settings.windowSamples && at.hatchSeen)) {
        return false;
    }
    // A negative value means that no sample was stored, so there is nothing to check the series
    // against.
    const long long c = at.checkSample;
    if (c < 0) {
        return false;
    }
    const auto n = static_cast<std::size_t>(c);
    // The first sample is never past the check sample, so the bounds tests on n cover f too.
    const auto f = static_cast<std::size_t>(std::max(s.firstSample, 0));
    return n < series.spo2.size() && n < series.pulse.size() && n < series.time.size() &&
           series.spo2[n] == at.checkSpo2 && series.pulse[n] == at.checkPulse &&
           series.time[n] == at.checkTime && series.time[f] == at.firstTime;
}

}  // namespace

// The arrays must be dimensioned beforehand, as nothing here sizes them and positions outside them
// are dropped.
PlotResult plotWindow(PlotSeries series, const PlotSettings& s, PlotArrays& arrays) {
    PlotProgress at;
    at.sample = s.firstSample;
    return plotLoop(series, s, arrays, at);
}

PlotStepResult plotWindowOn(PlotSeries series, const PlotSettings& s, PlotArrays& arrays, int bound,
                            PlotProgress& progress) {
    const std::size_t size = bound < 0 ? 0 : static_cast<std::size_t>(bound) + 1;
    PlotStepResult out;
    // Must come before the arrays and `progress.bound` change, because it compares them with the
    // last plot.
    out.resumed = continues(progress, series, s, arrays, size);
    if (out.resumed) {
        // Positions past the old bound were never reached, so they stay empty as a new
        // dimensioning leaves them.
        arrays.sampleNo.resize(size);
        arrays.time.resize(size);
        arrays.spo2.resize(size);
        arrays.pulse.resize(size);
    } else {
        // Old entries must go together with the progress, or positions that the new plot skips
        // would still show earlier samples.
        dimensionPlotArrays(arrays, bound, s.buildMaps);
        progress = PlotProgress();
        progress.sample = s.firstSample;
    }
    progress.bound = size;
    out.plot = plotLoop(series, s, arrays, progress);
    return out;
}

}  // namespace live
