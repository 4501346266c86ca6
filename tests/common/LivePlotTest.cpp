/*
 * Drives the live graph's plotting with made-up series and checks the drawing steps, the series as
 * repaired, and the lookup arrays. A test builds a Series, sizes the Arrays through plot() and
 * reads the returned steps, in which alarm strip marks are mixed with the trace steps. plotWindow
 * draws the whole window, while plotWindowOn continues from a kept PlotProgress and says whether
 * it resumed. The later tests hold the two against each other and check when a kept plot must be
 * dropped. Plotting writes to the series, so a test that compares two plots gives each its own
 * copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/LivePlot.h"
#include "platform/Colors.h"
#include "platform/Dora.h"

namespace {

using Kind = live::PlotStep::Kind;

// The strip colour expected for a sample without a usable reading, as opposed to one outside the
// alarm limits.
constexpr std::uint32_t kNoValueMark = platform::rgb(64, 64, 64);

// A live series of (SpO2, pulse) samples one second apart from 10:00:00, with room behind it.
struct Series {
    std::vector<int> spo2;
    std::vector<int> pulse;
    std::vector<QString> time;

    // The default start of 36000 s is 10:00:00. The size of time is read before the push, so the
    // first sample gets the start itself and each later one a second more.
    explicit Series(const std::vector<std::pair<int, int>>& samples, int start = 36000) {
        for (const auto& [s, p] : samples) {
            spo2.push_back(s);
            pulse.push_back(p);
            time.push_back(platform::dora::Num2Time(start + static_cast<int>(time.size())));
        }
        // The ten slots behind the samples hold zero readings and empty times. They must not be
        // plotted, so the tests also show that the plot stops at the newest sample.
        spo2.resize(spo2.size() + 10, 0);
        pulse.resize(pulse.size() + 10, 0);
        time.resize(time.size() + 10);
    }
};

struct Arrays {
    store::PlotArray<int> sampleNo, spo2, pulse, sampleX, xSample;
    store::PlotTimes time, xTime;
    // The order here is that of PlotArrays, not of the declarations above. Several arrays share a
    // type, so two of them swapped would still compile and only fail in the checks.
    live::PlotArrays refs() { return {sampleNo, time, spo2, pulse, sampleX, xSample, xTime}; }
};

// The limits decide which samples get an alarm mark: SpO2 below 90, or a pulse outside 40 to 150.
// Samples meant to stay quiet, such as 97 and 70, lie within them.
live::PlotSettings window(int samples) {
    live::PlotSettings s;
    s.windowSamples = samples;
    s.spo2Lower = 90;
    s.pulseLower = 40;
    s.pulseUpper = 150;
    s.buildMaps = true;
    return s;
}

// The arrays must be dimensioned before plotWindow writes to them. The series is taken by a
// non-const reference because the plot repairs it in place, and callers check the repaired values.
live::PlotResult plot(Series& series, const live::PlotSettings& settings, Arrays& arrays) {
    live::PlotArrays refs = arrays.refs();
    live::dimensionPlotArrays(refs, live::plotArrayBound(settings.windowSamples, 0), true);
    return live::plotWindow({series.spo2, series.pulse, series.time}, settings, refs);
}

// Leaves out the strip marks, so a test can compare the pen movements alone, whatever alarms its
// readings raise.
std::vector<Kind> traceKinds(const live::PlotResult& result) {
    std::vector<Kind> kinds;
    for (const live::PlotStep& step : result.steps) {
        if (step.kind != Kind::Strip) {
            kinds.push_back(step.kind);
        }
    }
    return kinds;
}

TEST(PlotWindow, InvalidSampleLiftsTheTraceAndIsRepaired) {
    Series series({{97, 70}, {96, 71}, {255, 255}, {95, 72}});
    Arrays arrays;
    const live::PlotResult result = plot(series, window(30), arrays);
    EXPECT_EQ(traceKinds(result),
              (std::vector<Kind>{Kind::Start, Kind::Join, Kind::Lift, Kind::Join}));
    // The lift takes the position of the missing sample but the values of the one before it, 96
    // and 71, so the unusable 255 never reaches the trace.
    const live::PlotStep& lift = result.steps[2];
    EXPECT_EQ(lift.x, 2);
    EXPECT_EQ(lift.spo2, 96);
    EXPECT_EQ(lift.pulse, 71);
    // The missing sample is rewritten for good and marked on the alarm strip.
    EXPECT_EQ(series.spo2[2], 254);
    EXPECT_EQ(series.pulse[2], 254);
    // A sample's strip mark follows its own trace step, so it comes before the Join of the next
    // sample.
    ASSERT_EQ(result.steps[3].kind, Kind::Strip);
    EXPECT_EQ(result.steps[3].colour, kNoValueMark);
    EXPECT_EQ(arrays.spo2[2], 254);
    // The loop ends at the newest sample: the now-line stands on it.
    EXPECT_EQ(result.lastX, 3);
}

TEST(PlotWindow, ValidityBoundsOfSpo2AndPulse) {
    const struct {
        int spo2;
        int pulse;
        bool valid;
    } cases[] = {
        {20, 70, true}, {100, 70, true}, {19, 70, false}, {101, 70, false}, {97, 254, false}};
    // The tested sample comes second, after a good one, so entry 1 of the trace kinds is its own
    // step. Both ends of the SpO2 range, 20 and 100, still count as valid.
    for (const auto& c : cases) {
        Series series({{97, 70}, {c.spo2, c.pulse}});
        Arrays arrays;
        const live::PlotResult result = plot(series, window(30), arrays);
        EXPECT_EQ(traceKinds(result)[1], c.valid ? Kind::Join : Kind::Lift)
            << c.spo2 << " " << c.pulse;
    }
}

TEST(PlotWindow, RestAndHatchSamplesAreNeitherRepairedNorMarked) {
    // Window 200: a hatch line at the first 450 and then every second one.
    Series series({{97, 70}, {355, 70}, {450, 0}, {450, 0}, {450, 0}, {450, 0}, {96, 70}});
    Arrays arrays;
    const live::PlotResult result = plot(series, window(200), arrays);
    // The 355 only lifts. Each 450 lifts too, and the first and third add a hatch line. The trace
    // then begins anew with Start, whereas after a single missing sample it goes on with Join.
    EXPECT_EQ(traceKinds(result),
              (std::vector<Kind>{Kind::Start, Kind::Lift, Kind::Lift, Kind::Hatch, Kind::Lift,
                                 Kind::Lift, Kind::Hatch, Kind::Lift, Kind::Start}));
    for (const live::PlotStep& step : result.steps) {
        EXPECT_NE(step.kind, Kind::Strip);
    }
    EXPECT_EQ(series.spo2[1], 355);
    EXPECT_EQ(series.spo2[2], 450);
}

// Low SpO2 has one colour, a pulse too high or too low shares a second, and both alarms together
// have a third. A lone sample gives its Start and, only if an alarm applies, one strip mark.
TEST(PlotWindow, AlarmStripCodes) {
    const struct {
        int spo2;
        int pulse;
        std::uint32_t colour;
    } cases[] = {{85, 70, platform::rgb(0, 0, 255)},
                 {97, 160, platform::rgb(0, 192, 0)},
                 {97, 30, platform::rgb(0, 192, 0)},
                 {85, 30, platform::rgb(255, 0, 0)}};
    for (const auto& c : cases) {
        Series series({{c.spo2, c.pulse}});
        Arrays arrays;
        const live::PlotResult result = plot(series, window(30), arrays);
        ASSERT_EQ(result.steps.size(), 2u);
        EXPECT_EQ(result.steps[1].kind, Kind::Strip);
        EXPECT_EQ(result.steps[1].colour, c.colour);
    }
    Series quiet({{97, 70}});
    Arrays arrays;
    EXPECT_EQ(plot(quiet, window(30), arrays).steps.size(), 1u);
}

TEST(PlotWindow, PositionsFollowTheClock) {
    // The times are overwritten below, so x follows the clock and not the sample number: 0, then 1
    // across midnight, then 1 + 5 = 6, then 7.
    Series series({{97, 70}, {97, 70}, {97, 70}, {97, 70}});
    // Midnight between the first two, five seconds between the next two.
    series.time[0] = "23:59:59";
    series.time[1] = "00:00:00";
    series.time[2] = "00:00:05";
    series.time[3] = "00:00:06";
    Arrays arrays;
    const live::PlotResult result = plot(series, window(30), arrays);
    ASSERT_EQ(traceKinds(result),
              (std::vector<Kind>{Kind::Start, Kind::Join, Kind::Lift, Kind::Join}));
    EXPECT_EQ(result.steps[1].x, 1);
    // More than three intervals: the trace lifts at that sample; its reading stays in the series.
    EXPECT_EQ(result.steps[2].x, 6);
    EXPECT_EQ(series.spo2[2], 97);
    EXPECT_EQ(series.pulse[2], 70);
    EXPECT_EQ(result.steps.back().x, 7);
    // sampleX is indexed by sample and yields x; xSample, xTime and sampleNo are indexed by x.
    // Sample 2 lies at x 6 and sample 3 at x 7, which leaves a hole from 2 to 5.
    EXPECT_EQ(arrays.sampleX[2], 6);
    EXPECT_EQ(arrays.xSample[7], 3);
    EXPECT_EQ(arrays.xTime[7], "00:00:06");
    EXPECT_EQ(arrays.sampleNo[6], 2);
}

TEST(PlotWindow, ShortfallShiftsTracesAndArraysNotMarks) {
    Series series({{97, 70}, {85, 70}});
    live::PlotSettings settings = window(30);
    settings.preRestShortfall = 5;
    Arrays arrays;
    const live::PlotResult result = plot(series, settings, arrays);
    // The step reports the plain position 1, while sampleNo and time store the same sample at 1 +
    // 5 = 6.
    EXPECT_EQ(result.steps[1].x, 1);
    EXPECT_EQ(arrays.sampleNo[6], 1);
    EXPECT_EQ(arrays.time[6], series.time[1]);
    // The maps stay at the unshifted position.
    EXPECT_EQ(arrays.xSample[1], 1);
}

TEST(PlotWindow, EarlyWalkStopJumpsToTheWalkEnd) {
    Series series({{97, 70}, {97, 70}, {97, 70}, {97, 70}});
    live::PlotSettings settings = window(30);
    // Samples 0 and 1 keep their places. Sample 2, where the walk stopped, moves to the walk end
    // at x 20, and the next one counts on from there to 21.
    settings.walkStopSample = 2;
    settings.walkStopMode = 1;
    settings.walkEnd = 20;
    Arrays arrays;
    const live::PlotResult result = plot(series, settings, arrays);
    EXPECT_EQ(result.steps[1].x, 1);
    EXPECT_EQ(result.steps[2].x, 20);
    EXPECT_EQ(result.steps[3].x, 21);
}

TEST(PlotWindow, EndTests) {
    Series series({{97, 70}, {97, 70}, {97, 70}, {97, 70}, {97, 70}});
    live::PlotSettings settings = window(30);
    // The end sample itself is not drawn: samples 0, 1 and 2 give three steps. All readings are
    // valid and within the limits, so one step stands for one sample.
    settings.rangeState = 2;
    settings.rangeEndSample = 3;
    Arrays arrays;
    EXPECT_EQ(plot(series, settings, arrays).steps.size(), 3u);
    settings.rangeState = 0;
    settings.dataInvalid = true;
    EXPECT_TRUE(plot(series, settings, arrays).steps.empty());
    // The window bound: first .. first + samples.
    settings.dataInvalid = false;
    // Unlike the range end, the window's last sample is included: 1, 2 and 3 for a first of 1 and
    // a length of 2.
    settings.windowFirst = settings.firstSample = 1;
    settings.windowSamples = 2;
    EXPECT_EQ(plot(series, settings, arrays).steps.size(), 3u);
}

// The form of std::equal with both end iterators also returns false for lists of different length,
// so a missing or extra step at the end is noticed.
bool sameSteps(const std::vector<live::PlotStep>& a, const std::vector<live::PlotStep>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.kind == y.kind && x.x == y.x && x.spo2 == y.spo2 && x.pulse == y.pulse &&
               x.colour == y.colour;
    });
}

// A series received sample by sample and plotted at every step from where the step before
// stopped: the steps so far, the repaired series and the arrays are those of plotting the whole
// window at that step, in a window of fixed size and in one that grows with the series.
TEST(PlotWindow, APlotGoingOnEqualsTheWholePlotAtEveryStep) {
    // The pattern mixes the cases: SpO2 is 255 at every eleventh sample and the pulse 254 at every
    // thirteenth, both at sample 0. The other SpO2 values run from 85 to 94, so some fall below
    // the limit of 90 and add strip marks.
    std::vector<std::pair<int, int>> readings;
    for (int i = 0; i < 60; ++i) {
        readings.emplace_back(i % 11 == 0 ? 255 : 85 + i % 10, i % 13 == 0 ? 254 : 60 + i % 40);
    }
    readings[30] = {450, 450};
    readings[31] = {450, 450};
    const Series all(readings);
    for (const bool growing : {false, true}) {
        SCOPED_TRACE(growing ? "growing window" : "fixed window");
        Series live({}, 0);
        // All 70 slots exist from the start and are filled one by one, which leaves at least ten
        // empty slots behind the newest sample.
        live.spo2.assign(70, 0);
        live.pulse.assign(70, 0);
        live.time.assign(70, QString());
        Arrays arrays;
        live::PlotProgress progress;
        std::vector<live::PlotStep> steps;
        int resumed = 0;
        for (int n = 1; n <= 60; ++n) {
            live.spo2[n - 1] = all.spo2[n - 1];
            live.pulse[n - 1] = all.pulse[n - 1];
            // Midnight after sample 24, a reception gap of five seconds before sample 45.
            const int i = n - 1;
            // 86375 + 25 = 86400 wraps to 00:00:00 at sample 25. From sample 45 on the clock is
            // five seconds ahead, so samples 44 and 45 lie six seconds apart.
            live.time[i] = platform::dora::Num2Time((86375 + i + (i >= 45 ? 5 : 0)) % 86400);
            // The growing window is always three longer than the number of samples, while the
            // fixed one of 80 has room for all 60 from the first step.
            live::PlotSettings settings = window(growing ? n + 3 : 80);
            settings.buildMaps = n == 1;
            // The whole plot reads the series as the steps before left it.
            Series whole = live;
            live::PlotArrays refs = arrays.refs();
            // No dimensioning call comes before this one, unlike for plotWindow below; the array
            // bound is passed in instead.
            const live::PlotStepResult step =
                live::plotWindowOn({live.spo2, live.pulse, live.time}, settings, refs,
                                   live::plotArrayBound(settings.windowSamples, 0), progress);
            // A step that did not resume returns the whole window again, so the steps gathered so
            // far have to go or they would be counted twice.
            if (!step.resumed) {
                steps.clear();
            }
            resumed += step.resumed;
            steps.insert(steps.end(), step.plot.steps.begin(), step.plot.steps.end());

            // The comparison works on a copy, so the whole plot cannot disturb the arrays that the
            // next resumed step continues from.
            Arrays wholeArrays = arrays;
            live::PlotArrays wholeRefs = wholeArrays.refs();
            live::dimensionPlotArrays(wholeRefs, live::plotArrayBound(settings.windowSamples, 0),
                                      settings.buildMaps);
            const live::PlotResult full =
                live::plotWindow({whole.spo2, whole.pulse, whole.time}, settings, wholeRefs);
            // Checked after every sample, so a difference is reported where it first arises and
            // not only at the end.
            ASSERT_TRUE(sameSteps(steps, full.steps)) << "at sample " << n;
            ASSERT_EQ(step.plot.lastX, full.lastX) << "at sample " << n;
            ASSERT_EQ(live.spo2, whole.spo2) << "at sample " << n;
            ASSERT_EQ(arrays.sampleNo, wholeArrays.sampleNo) << "at sample " << n;
            ASSERT_EQ(arrays.time, wholeArrays.time) << "at sample " << n;
            ASSERT_EQ(arrays.spo2, wholeArrays.spo2) << "at sample " << n;
            ASSERT_EQ(arrays.pulse, wholeArrays.pulse) << "at sample " << n;
        }
        // Only the first step, the one building the maps after it, and in the growing window
        // the steps after the hatched samples plot the whole window.
        EXPECT_GE(resumed, growing ? 25 : 57);
    }
}

// What the kept plot no longer holds for: the settings, a window that shrinks, and another
// series in the same place.
TEST(PlotWindow, APlotStartsOverWhenItsEarlierSamplesMayHaveChanged) {
    Series series({{97, 70}, {96, 71}, {95, 72}, {94, 73}});
    const auto step = [&](const live::PlotSettings& settings, Arrays& arrays,
                          live::PlotProgress& progress) {
        live::PlotArrays refs = arrays.refs();
        return live::plotWindowOn({series.spo2, series.pulse, series.time}, settings, refs,
                                  live::plotArrayBound(settings.windowSamples, 0), progress)
            .resumed;
    };
    // The first three entries change the settings; the last two change the series itself, through
    // the reference captured from the test.
    const std::vector<std::pair<const char*, std::function<void(live::PlotSettings&)>>> changes = {
        {"lower SpO2 limit", [](live::PlotSettings& s) { s.spo2Lower = 95; }},
        {"window moved on", [](live::PlotSettings& s) { s.windowFirst = 1; }},
        {"window shrunk", [](live::PlotSettings& s) { s.windowSamples = 20; }},
        {"another series", [&](live::PlotSettings&) { series.time[0] = "09:00:00"; }},
        {"a newest sample changed", [&](live::PlotSettings&) { series.spo2[3] = 90; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Arrays arrays;
        live::PlotProgress progress;
        live::PlotSettings settings = window(30);
        // The first call has nothing to resume. The second, with nothing changed, must resume,
        // which proves that the refusal after the change comes from that change.
        EXPECT_FALSE(step(settings, arrays, progress));
        EXPECT_TRUE(step(settings, arrays, progress));
        change(settings);
        EXPECT_FALSE(step(settings, arrays, progress));
        // Undoes what the last two entries write to the series, so no entry depends on those
        // before it.
        series = Series({{97, 70}, {96, 71}, {95, 72}, {94, 73}});
    }
}

TEST(PlotArrays, BoundFromTheLargerOfWindowAndSeries) {
    // The bound is ten times the larger number: 720 * 10 = 7200, but 2000 * 10 = 20000 once the
    // series is longer than the window.
    EXPECT_EQ(live::plotArrayBound(720, 100), 7200);
    EXPECT_EQ(live::plotArrayBound(720, 2000), 20000);
}

// The start's preparation holds for a whole day: its drawing moves no array to fresh memory and
// leaves them as a drawing into unprepared arrays does.
TEST(PlotArrays, ADayDrawnAfterTheStartsPreparationStaysWhereItWasMadeReady) {
    const Series day(std::vector<std::pair<int, int>>(86400, {97, 76}), 0);
    Arrays ready;
    live::PlotArrays refs = ready.refs();
    live::prepareDayPlotArrays(refs);
    // Only the integer arrays are tracked by address; the two time arrays are compared by content
    // at the end.
    const std::vector<store::PlotArray<int>*> values = {&ready.sampleNo, &ready.spo2, &ready.pulse,
                                                        &ready.sampleX, &ready.xSample};
    std::vector<const int*> madeReady;
    for (const store::PlotArray<int>* v : values) {
        // The arrays are empty in size yet already hold storage. The address kept here shows later
        // whether the drawing had to allocate anew.
        EXPECT_TRUE(v->empty());
        madeReady.push_back(v->heldSpan().data());
    }
    EXPECT_TRUE(ready.time.empty());
    // Plotting may write to a series, so each of the two drawings gets its own copy of the day.
    Series drawn = day;
    Series drawnFresh = day;
    Arrays fresh;
    plot(drawn, window(86400), ready);
    plot(drawnFresh, window(86400), fresh);
    for (std::size_t k = 0; k < values.size(); ++k) {
        EXPECT_EQ(values[k]->heldSpan().data(), madeReady[k]) << k;
    }
    // Ten times 86400 is 864000, and one more slot makes that bound itself a valid index.
    EXPECT_EQ(ready.sampleNo.size(), 864001u);
    // With one sample a second and no gap, position and sample number agree up to the last second
    // of the day.
    EXPECT_EQ(ready.sampleNo[86399], 86399);
    EXPECT_EQ(ready.xSample[86399], 86399);
    EXPECT_TRUE(ready.sampleNo == fresh.sampleNo && ready.spo2 == fresh.spo2 &&
                ready.pulse == fresh.pulse && ready.sampleX == fresh.sampleX &&
                ready.xSample == fresh.xSample && ready.time == fresh.time &&
                ready.xTime == fresh.xTime);
}

}  // namespace
