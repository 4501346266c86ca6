/*
 * Compares the arrays that a trend plot fills with a second, simpler calculation of the same
 * positions. For each case plotInto sizes the arrays and plots twice into the same storage, first
 * a longer recording and then the case itself, so leftovers of the first would show.
 * expectedArrays works out the contents from the recording alone, and firstDifference reports
 * where the two part. Sizing has to come before plotting, and both must be given the same choice
 * about the maps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "graphs/TrendPlot.h"
#include "platform/Dora.h"
#include "store/SharedClock.h"

namespace {

// Seconds in a day; clock times wrap here, so the second after 86399 is 0.
constexpr int kDay = 86400;

// A recording as a case chooses it: each sample's seconds of the day, its time text (the
// program's shared clock text unless the case gives another) and its values.
struct ArraysRecording {
    std::vector<int> seconds;
    std::vector<QString> time;
    std::vector<int> spo2;
    std::vector<int> pulse;
};

// `count` samples `apart` seconds from `start`, with values that differ from sample to sample.
ArraysRecording steadyRecording(int start, int count, int apart) {
    ArraysRecording r;
    for (int k = 0; k < count; ++k) {
        const int seconds = (start + k * apart) % kDay;
        r.seconds.push_back(seconds);
        r.time.push_back(store::clockTextOf(seconds));
        // The two values repeat after 13 and 61 samples, so a pair comes back only after 793
        // samples and a shift by a few positions cannot pass unnoticed.
        r.spo2.push_back(88 + k % 13);
        r.pulse.push_back(55 + k % 61);
    }
    return r;
}

// originX is the position of the window's first sample. maps selects whether the last three
// arrays, sampleX, xSample and xTime, are built.
struct ArraysWindow {
    int firstSample = 0;
    int windowSamples = 0;
    int interval = 1;
    double originX = 0;
    bool maps = true;
};

// What every position should read, worked out sample by sample: a sample lies at the seconds
// since the first over the interval (00:00:00 following 23:59:59), at the nearest position; the
// plot ends after the window's samples or at the first one past its width.
struct ArraysExpected {
    std::vector<int> sampleNo;
    std::vector<QString> time;
    std::vector<int> spo2;
    std::vector<int> pulse;
    std::vector<int> sampleX;
    std::vector<int> xSample;
    std::vector<QString> xTime;
};

ArraysExpected expectedArrays(const ArraysRecording& r, const ArraysWindow& w,
                              std::size_t positions) {
    // Each vector starts with zeros or empty texts, which is what a position without a sample must
    // read.
    ArraysExpected e{std::vector<int>(positions),    std::vector<QString>(positions),
                     std::vector<int>(positions),    std::vector<int>(positions),
                     std::vector<int>(positions),    std::vector<int>(positions),
                     std::vector<QString>(positions)};
    const double width = double(w.windowSamples) * w.interval;
    double x = w.originX;
    // The loop includes this sample, one more than the window's count, because the position at the
    // right edge belongs to the plot: a window of 50 from sample 0 takes samples 0 to 50.
    const std::size_t last = std::size_t(w.firstSample + w.windowSamples);
    for (std::size_t k = std::size_t(w.firstSample);
         k < r.seconds.size() && k <= last && x <= width; ++k) {
        // In the default rounding mode halves go to the even neighbour. At 2 s with samples 1 s
        // apart, x runs 0, 0.5, 1, 1.5, 2, 2.5 and the positions are 0, 0, 1, 2, 2, 2. Later
        // samples overwrite earlier ones, so position 0 holds sample 1 and position 2 holds sample
        // 5.
        const auto p = static_cast<long long>(std::nearbyint(x));
        if (p >= 0 && p <= std::nearbyint(width) && std::size_t(p) < positions) {
            const auto at = std::size_t(p);
            e.sampleNo[at] = int(k);
            e.time[at] = r.time[k];
            e.spo2[at] = r.spo2[k];
            // A sample without a value has no pulse rate on the graph either.
            e.pulse[at] = r.spo2[k] == 254 ? 254 : r.pulse[k];
            if (w.maps) {
                e.xSample[at] = int(k);
                e.xTime[at] = r.time[k];
                // sampleX is indexed by sample number and not by position, so it needs its own
                // bounds check.
                if (k < positions) {
                    e.sampleX[k] = int(p);
                }
            }
        }
        if (k + 1 < r.seconds.size()) {
            // A negative step means midnight was passed: from 86399 to 0 gives -86399 + 86400 = 1
            // s.
            const int apart = r.seconds[k + 1] - r.seconds[k];
            x += double(apart < 0 ? apart + kDay : apart) / w.interval;
        }
    }
    return e;
}

// arrays refers to the members above it, so plotting through it fills them and the test can read
// them directly. The object has to stay in place while arrays is in use.
struct ArraysHeld {
    store::PlotArray<int> sampleNo;
    store::PlotTimes time;
    store::PlotArray<int> spo2;
    store::PlotArray<int> pulse;
    store::PlotArray<int> sampleX;
    store::PlotArray<int> xSample;
    store::PlotTimes xTime;
    live::PlotArrays arrays{sampleNo, time, spo2, pulse, sampleX, xSample, xTime};
};

void plotInto(ArraysHeld& held, const ArraysRecording& r, const ArraysWindow& w) {
    const int count = int(r.seconds.size());
    // The same maps flag goes here and into buildMaps below, so the plot is asked for maps only
    // when their arrays have been given a size.
    live::dimensionPlotArrays(held.arrays, live::plotArrayBound(w.windowSamples, count), w.maps);
    graphs::TrendPlotSettings s;
    s.firstSample = w.firstSample;
    s.windowSamples = w.windowSamples;
    s.interval = w.interval;
    s.originX = w.originX;
    // The plot takes alarm limits and graph levels as well; expectedArrays uses none of them, as
    // the array contents must not depend on them.
    s.spo2Lower = 90;
    s.pulseLower = 60;
    s.pulseUpper = 100;
    s.spo2Height = 500;
    s.spo2Bottom10 = 500;
    s.pulseHeight = 150;
    s.pulseBottom = 30;
    s.buildMaps = w.maps;
    graphs::plotTrend({r.spo2, r.pulse, r.time}, s, held.arrays);
}

// Returns -1 when all elements match, -2 when the sizes differ, and otherwise the first differing
// index, so a failed check names the position. Each element is converted to T first, so both sides
// compare as one type.
template <class Array, class T>
long long firstDifference(const Array& actual, const std::vector<T>& expected) {
    if (actual.size() != expected.size()) {
        return -2;
    }
    for (std::size_t p = 0; p < expected.size(); ++p) {
        if (!(T(actual[p]) == expected[p])) {
            return static_cast<long long>(p);
        }
    }
    return -1;
}

// Every position of all seven arrays after a plot into arrays that held an earlier, longer
// plot: each one the case's samples reach holds the last sample there, every other one reads
// as empty.
TEST(TrendPlotArrays, EveryPositionHoldsTheSampleThatLiesThere) {
    struct Case {
        const char* name;
        ArraysRecording recording;
        ArraysWindow window;
        std::function<void(ArraysRecording&)> change;
    };
    // Scatters special values over the recording. The second loop starts at 401, so k - 200 cannot
    // fall before the first sample; short recordings get fewer of these values, and only the
    // day-long one has the run of 450.
    const auto codes = [](ArraysRecording& r) {
        for (std::size_t k = 17; k < r.spo2.size(); k += 997) {
            r.spo2[k] = 254;
        }
        for (std::size_t k = 401; k < r.spo2.size(); k += 1499) {
            r.spo2[k] = 259;
            r.pulse[k - 200] = 255;
            r.spo2[k - 100] = 101;
            r.spo2[k - 50] = 19;
            r.pulse[k - 20] = 254;
        }
        if (r.spo2.size() > 40100) {
            std::fill(r.spo2.begin() + 40000, r.spo2.begin() + 40100, 450);
        }
    };
    const auto gaps = [](ArraysRecording& r) {
        // Holes of 2, 4 and 600 s; the later samples move on with them.
        const std::pair<std::size_t, int> holes[] = {{30, 1}, {70, 3}, {120, 599}};
        for (const auto& [from, by] : holes) {
            for (std::size_t k = from; k < r.seconds.size(); ++k) {
                r.seconds[k] = (r.seconds[k] + by) % kDay;
                r.time[k] = store::clockTextOf(r.seconds[k]);
            }
        }
    };
    const auto ownTexts = [](ArraysRecording& r) {
        // A clock text of its own, then one whose seconds lie past their range.
        r.time[40] = platform::dora::Num2Time(r.seconds[40]);
        // Sample 40 reads 09:59:00, so this one counts as 63 s later and lies at position 40 + 63
        // = 103. That is past the width of 100, and the plot ends there.
        r.time[41] = "09:59:63";
        r.seconds[41] = 9 * 3600 + 59 * 60 + 63;
        for (std::size_t k = 42; k < r.seconds.size(); ++k) {
            r.seconds[k] = r.seconds[41] + int(k) - 41;
            r.time[k] = store::clockTextOf(r.seconds[k]);
        }
    };
    // Window values are first sample, samples, interval, origin and maps. With origin 5 and a
    // width of 720, sample 715 is the last one drawn. Samples 2 s apart at an interval of 1 s
    // leave the odd positions empty.
    const std::vector<Case> cases = {
        {"a day at 1 s across midnight", steadyRecording(43200, kDay, 1), {0, kDay}, codes},
        {"a 12-minute test after a pre-rest shortfall",
         steadyRecording(34200, 720, 1),
         {0, 720, 1, 5},
         codes},
        {"midnight crossing", steadyRecording(86390, 30, 1), {0, 30}, {}},
        {"gaps", steadyRecording(36000, 300, 1), {0, 1200}, gaps},
        {"code values", steadyRecording(36000, 3000, 1), {0, 3000}, codes},
        {"texts of their own", steadyRecording(35900, 100, 1), {0, 100}, ownTexts},
        {"a window shorter than the recording", steadyRecording(36000, 100, 1), {0, 50}, {}},
        {"zoom window", steadyRecording(36000, 1000, 1), {300, 200}, codes},
        {"zoom window without the maps",
         steadyRecording(36000, 1000, 1),
         {300, 200, 1, 0, false},
         {}},
        {"interval 2 s", steadyRecording(36000, 400, 2), {0, 300, 2}, codes},
        {"interval 2 s, samples 1 s apart", steadyRecording(36000, 400, 1), {0, 300, 2}, {}},
        {"samples 2 s apart at 1 s", steadyRecording(36000, 400, 2), {0, 500}, {}},
        {"interval 3 s, samples 1 s apart", steadyRecording(36000, 400, 1), {0, 100, 3}, {}},
    };
    // The case is taken by value because change edits its recording. An empty change is skipped,
    // since calling an empty std::function throws.
    for (Case c : cases) {
        if (c.change) {
            c.change(c.recording);
        }
        ArraysHeld held;
        // The earlier plot starts at position 0 with sample 0 and has 37 samples more, so it fills
        // places that the case leaves empty, such as positions 0 to 4 before an origin of 5.
        ArraysWindow earlier = c.window;
        earlier.firstSample = 0;
        earlier.originX = 0;
        plotInto(held, steadyRecording(21600, int(c.recording.seconds.size()) + 37, 1), earlier);
        plotInto(held, c.recording, c.window);
        // The bound is the highest index, so the arrays have one element more than it says.
        const std::size_t positions =
            std::size_t(
                live::plotArrayBound(c.window.windowSamples, int(c.recording.seconds.size()))) +
            1;
        const ArraysExpected e = expectedArrays(c.recording, c.window, positions);
        EXPECT_EQ(firstDifference(held.sampleNo, e.sampleNo), -1) << c.name;
        EXPECT_EQ(firstDifference(held.time, e.time), -1) << c.name;
        EXPECT_EQ(firstDifference(held.spo2, e.spo2), -1) << c.name;
        EXPECT_EQ(firstDifference(held.pulse, e.pulse), -1) << c.name;
        if (c.window.maps) {
            EXPECT_EQ(firstDifference(held.sampleX, e.sampleX), -1) << c.name;
            EXPECT_EQ(firstDifference(held.xSample, e.xSample), -1) << c.name;
            EXPECT_EQ(firstDifference(held.xTime, e.xTime), -1) << c.name;
        } else {
            // Without maps the three arrays must have no elements at all; the earlier plot used
            // the same flag.
            EXPECT_TRUE(held.sampleX.empty() && held.xSample.empty() && held.xTime.empty())
                << c.name;
        }
    }
}

}  // namespace
