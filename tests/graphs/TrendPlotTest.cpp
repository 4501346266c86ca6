#include "graphs/TrendPlot.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Dora.h"
#include "store/SampleRecord.h"
#include "store/SharedClock.h"

namespace {

// The plot arrays a plot writes, dimensioned to `positions`.
struct HeldPlotArrays {
    HeldPlotArrays(int positions, bool maps) { live::dimensionPlotArrays(arrays, positions, maps); }
    store::PlotArray<int> sampleNo;
    store::PlotTimes timeAt;
    store::PlotArray<int> spo2At;
    store::PlotArray<int> pulseAt;
    store::PlotArray<int> sampleX;
    store::PlotArray<int> xSample;
    store::PlotTimes xTime;
    live::PlotArrays arrays{sampleNo, timeAt, spo2At, pulseAt, sampleX, xSample, xTime};
};

TEST(TrendPlot, ProtocolSamplesFromThePhaseMinutes) {
    EXPECT_EQ(graphs::protocolSamples("3", "6", "3", 1), 720);
    EXPECT_EQ(graphs::protocolSamples(" 3 ", "6", "3", 4), 180);
    EXPECT_EQ(graphs::protocolSamples("3", "", "3", 1), 0);
    EXPECT_EQ(graphs::protocolSamples("3", "6", "3", 0), 0);
}

TEST(TrendPlot, ComparisonLoadingStretchesTheWindowForALateOrMissingRecovery) {
    struct Case {
        const char* name;
        int spo2Recovery;
        int pulseRecovery;
        int maxCount;
        bool multi;
        bool tab;
        bool past;
        int window;
        int maxAfter;
    };
    // A 3-6-3 test at 1 s (720 samples) from sample 100, shown as 720; the recording is 2000.
    const std::vector<Case> cases = {
        {"late SpO2 recovery", 900, 500, 0, false, false, true, 2000, 2000},
        {"larger count drawn before", 900, 500, 3000, false, false, true, 3000, 3000},
        {"comparison tab", 900, 500, 0, false, true, true, 720, 2000},
        {"no pulse recovery", 500, 0, 0, false, false, true, 2000, 2000},
        {"inside, first count", 500, 600, 0, false, false, false, 720, 720},
        {"inside, single selection", 500, 600, 1500, false, false, false, 720, 1500},
        {"inside, multiple selection", 500, 600, 1500, true, false, false, 1500, 1500},
    };
    for (const Case& c : cases) {
        graphs::ComparisonWindowInput in;
        in.protocolSamples = 720;
        in.windowFirst = 100;
        in.spo2RecoveryIndex = c.spo2Recovery;
        in.pulseRecoveryIndex = c.pulseRecovery;
        in.windowSamples = 720;
        in.maxSampleCount = c.maxCount;
        in.multiSelect = c.multi;
        in.comparisonTabShown = c.tab;
        const graphs::ComparisonWindow out = graphs::comparisonWindow(in, 2000);
        EXPECT_EQ(out.recoveryPastWindow, c.past) << c.name;
        EXPECT_EQ(out.windowSamples, c.window) << c.name;
        EXPECT_EQ(out.maxSampleCount, c.maxAfter) << c.name;
    }
}

// A stretch of code 450 hatches its first sample, then every sample at which the count since
// the last hatch reaches a hundredth of the window; the curve restarts after a hatch.
TEST(TrendPlot, HatchingOfCode450Stretches) {
    struct Case {
        int window;
        std::vector<double> hatches;
    };
    const std::vector<Case> cases = {
        {720, {1, 9, 17}},
        {50, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}};
    for (const Case& c : cases) {
        std::vector<int> spo2(23, 450);
        std::vector<int> pulse(23, 80);
        std::vector<QString> time(24);
        spo2[0] = spo2[21] = spo2[22] = 95;
        for (int i = 0; i < 23; ++i) {
            time[i] = platform::dora::Num2Time(36000 + i);
        }
        HeldPlotArrays held(10 * c.window, true);
        auto& [sampleNo, timeAt, spo2At, pulseAt, sampleX, xSample, xTime, arrays] = held;
        graphs::TrendPlotSettings s;
        s.windowSamples = c.window;
        s.pulseUpper = 200;
        s.buildMaps = true;
        const std::vector<graphs::TrendPlotStep> steps =
            graphs::plotTrend({spo2, pulse, time}, s, arrays);
        std::vector<double> hatches;
        std::vector<graphs::TrendPlotStep::Kind> valid;
        for (const graphs::TrendPlotStep& step : steps) {
            if (step.kind == graphs::TrendPlotStep::Kind::Hatch) {
                hatches.push_back(step.x);
            }
            if (step.x >= 21 && step.kind != graphs::TrendPlotStep::Kind::Lift) {
                valid.push_back(step.kind);
            }
        }
        EXPECT_EQ(hatches, c.hatches) << c.window;
        EXPECT_EQ(valid, (std::vector{graphs::TrendPlotStep::Kind::Start,
                                      graphs::TrendPlotStep::Kind::Join}))
            << c.window;
        EXPECT_EQ(xSample[10], 10);
        EXPECT_EQ(spo2At[10], 450);
    }
}

// The per-position arrays hold each sample's time text as it is, whatever form it has: one
// of the digits past its range reads as seconds all the same but is no other clock time.
TEST(TrendPlot, PositionsHoldTheSamplesTimeTexts) {
    const QString decoded =
        store::decodeSampleRecord(store::encodeSampleRecord({95, 70, "10:00:01", 0})).Time;
    const std::vector<QString> time = {platform::dora::Num2Time(36000), decoded, "10:00:02",
                                       "09:59:63", "10:00:04"};
    const std::vector<int> spo2(time.size(), 95);
    const std::vector<int> pulse(time.size(), 70);
    for (const bool maps : {true, false}) {
        HeldPlotArrays held(50, maps);
        auto& [sampleNo, timeAt, spo2At, pulseAt, sampleX, xSample, xTime, arrays] = held;
        graphs::TrendPlotSettings s;
        s.windowSamples = 4;
        s.pulseUpper = 200;
        s.buildMaps = maps;
        graphs::plotTrend({spo2, pulse, time}, s, arrays);
        for (std::size_t k = 0; k < time.size(); ++k) {
            EXPECT_EQ(sampleNo[k], int(k)) << k;
            EXPECT_EQ(timeAt[k], time[k]) << k;
            EXPECT_EQ(xTime[k], maps ? time[k] : QString()) << k;
        }
        EXPECT_EQ(timeAt[5], QString());
    }
}

// Steady stretches of shared clock texts a second apart, broken by midnight, a repeated text, a
// clock text of its own, a code value and a hole: each sample lies at the x its clock gives,
// joined, lifted or marked as its values say.
TEST(TrendPlot, SteadyStretchesBreakAtEveryChangeOfStep) {
    using Kind = graphs::TrendPlotStep::Kind;
    const std::vector<int> seconds = {86395, 86396, 86397, 86398, 86399, 0, 0, 1, 2, 7, 8, 9, 10};
    std::vector<QString> time;
    for (const int t : seconds) {
        time.push_back(store::clockTextOf(t));
    }
    time[6] = time[5];
    time[3] = platform::dora::Num2Time(86398);
    std::vector<int> spo2(seconds.size(), 95);
    const std::vector<int> pulse(seconds.size(), 70);
    spo2[8] = 254;
    spo2[11] = 90;
    // x = the seconds since the first sample, 00:00:00 following 23:59:59.
    struct Expected {
        Kind kind;
        double x;
        bool marked;
    };
    const std::vector<Expected> expected = {
        {Kind::Start, 0, false}, {Kind::Join, 1, false},  {Kind::Join, 2, false},
        {Kind::Join, 3, false},  {Kind::Join, 4, false},  {Kind::Join, 5, false},
        {Kind::Join, 5, false},  {Kind::Join, 6, false},  {Kind::Lift, 7, true},
        {Kind::Lift, 12, false}, {Kind::Join, 13, false}, {Kind::Join, 14, true},
        {Kind::Join, 15, false}};
    HeldPlotArrays held(200, true);
    auto& [sampleNo, timeAt, spo2At, pulseAt, sampleX, xSample, xTime, arrays] = held;
    graphs::TrendPlotSettings s;
    s.windowSamples = 20;
    s.spo2Lower = 93;
    s.pulseUpper = 200;
    s.buildMaps = true;
    const std::vector<graphs::TrendPlotStep> steps =
        graphs::plotTrend({spo2, pulse, time}, s, arrays);
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        EXPECT_EQ(steps[k].kind, expected[k].kind) << k;
        EXPECT_EQ(steps[k].x, expected[k].x) << k;
        EXPECT_EQ(steps[k].marked, expected[k].marked) << k;
        EXPECT_EQ(steps[k].sample, int(k)) << k;
    }
    // Sample 6 lies where sample 5 did and takes its position; positions 8 to 11 lie in the hole.
    const std::vector<int> atPosition = {0, 1, 2, 3, 4, 6, 7, 8, 0, 0, 0, 0, 9, 10, 11, 12};
    for (std::size_t p = 0; p < atPosition.size(); ++p) {
        EXPECT_EQ(sampleNo[p], atPosition[p]) << p;
        EXPECT_EQ(xSample[p], atPosition[p]) << p;
    }
    EXPECT_EQ(timeAt[12], QStringLiteral("00:00:07"));
    EXPECT_EQ(timeAt[3], QStringLiteral("23:59:58"));
    EXPECT_EQ(timeAt[9], QString());
    EXPECT_EQ(sampleX[9], 12);
    EXPECT_EQ(spo2At[14], 90);
}

// A window that ends inside a steady stretch two seconds a step ends it with the first sample
// past its width, which is drawn but takes no position.
TEST(TrendPlot, WindowEndInsideASteadyStretch) {
    std::vector<QString> time;
    for (int i = 0; i < 12; ++i) {
        time.push_back(store::clockTextOf(36000 + 2 * i));
    }
    const std::vector<int> spo2(time.size(), 95);
    const std::vector<int> pulse(time.size(), 70);
    HeldPlotArrays held(20, true);
    auto& [sampleNo, timeAt, spo2At, pulseAt, sampleX, xSample, xTime, arrays] = held;
    graphs::TrendPlotSettings s;
    s.windowSamples = 7;
    s.interval = 1;
    s.pulseUpper = 200;
    s.buildMaps = true;
    const std::vector<graphs::TrendPlotStep> steps =
        graphs::plotTrend({spo2, pulse, time}, s, arrays);
    std::vector<double> xs;
    for (const graphs::TrendPlotStep& step : steps) {
        xs.push_back(step.x);
    }
    EXPECT_EQ(xs, (std::vector<double>{0, 2, 4, 6, 8}));
    EXPECT_EQ(steps.back().sample, 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(sampleX[k], 2 * k) << k;
        EXPECT_EQ(sampleNo[2 * k], k) << k;
        EXPECT_EQ(timeAt[2 * k], time[k]) << k;
    }
    EXPECT_EQ(sampleX[4], 0);
}

}  // namespace
