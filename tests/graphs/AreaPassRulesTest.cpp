/*
 * Checks the arithmetic behind the area pass without a window: how a deficit is split into bands,
 * which samples a pass covers, and what runAreaPass returns for made recordings. AreaSeries holds
 * three parallel arrays and turns them into an AreaPassInput, whose fields a test then adjusts
 * before running the pass. The result carries the walk and recovery sums, and the points to draw
 * with their x, mark, hatch and colour flags.
 */
#include <gtest/gtest.h>

#include <QTime>
#include <vector>

#include "graphs/AreaPassRules.h"

namespace {

using graphs::AreaPassPoint;

// A deficit fills the bands from the reference downwards, 4 in the first, 4 in the second and the
// rest in the third, so the bands add up to the sum: 86 gives 10 = 4 + 4 + 2. SpO2 at or above 96
// adds nothing.
TEST(AreaPassRules, DeficitSplitsIntoThreeBands) {
    const struct {
        int spo2;
        graphs::AreaBands expected;
    } cases[] = {
        {86, {10, 4, 4, 2}}, {94, {2, 2, 0, 0}}, {92, {4, 4, 0, 0}}, {90, {6, 4, 2, 0}},
        {88, {8, 4, 4, 0}},  {96, {0, 0, 0, 0}}, {97, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        graphs::AreaBands bands;
        graphs::addAreaDeficit(bands, c.spo2, 96, 4, 8);
        SCOPED_TRACE(c.spo2);
        EXPECT_EQ(bands.sum, c.expected.sum);
        EXPECT_EQ(bands.band1, c.expected.band1);
        EXPECT_EQ(bands.band2, c.expected.band2);
        EXPECT_EQ(bands.band3, c.expected.band3);
    }
}

// The pass starts at 180 - 20 = 160. The walk ends 20 + 360 = 380 samples after that start, which
// is recoveryAfter. In the deep case the 5 moves the first sample back to 60155 but leaves the
// last at 60000 + 760. Interval 0 gives a walk of 0 samples instead of a division by zero.
TEST(AreaPassRules, BoundsStartAThirdBeforeTheWalkEvenPastSixteenBits) {
    const graphs::AreaPassBounds b = graphs::areaPassBounds("3", "6", 1, 20, 0, 0, 560);
    EXPECT_EQ(b.first, 160);
    EXPECT_EQ(b.last, 760);
    EXPECT_EQ(b.walkSamples, 360);
    EXPECT_EQ(b.recoveryAfter, 380);
    const graphs::AreaPassBounds deep = graphs::areaPassBounds("3", "6", 1, 20, 60000, 5, 560);
    EXPECT_EQ(deep.first, 60155);
    EXPECT_EQ(deep.last, 60760);
    const graphs::AreaPassBounds none = graphs::areaPassBounds("3", "6", 0, 20, 0, 0, 560);
    EXPECT_EQ(none.walkSamples, 0);
}

// A recording of `count` samples a second apart from 10:00:00, SpO2 95 and pulse 80.
struct AreaSeries {
    explicit AreaSeries(int count, int interval = 1) {
        for (int i = 0; i < count; ++i) {
            times.push_back(QTime(10, 0).addSecs(i * interval).toString("hh:mm:ss"));
            spo2.push_back(95);
            pulse.push_back(80);
        }
        // The empty slots after the last sample.
        times.emplace_back();
        spo2.push_back(0);
        pulse.push_back(0);
    }
    // The interval must be the one the series was built with, because x follows the clock times.
    // The span of 10000 is wider than these recordings, so it ends a pass only where a test lowers
    // it.
    graphs::AreaPassInput input(const graphs::AreaPassBounds& bounds, int interval = 1) const {
        graphs::AreaPassInput in{times, spo2, pulse};
        in.interval = interval;
        in.bounds = bounds;
        in.base = 96;
        in.range1 = 4;
        in.range2 = 8;
        in.spanSamples = 10000;
        return in;
    }
    std::vector<QString> times;
    std::vector<int> spo2;
    std::vector<int> pulse;
};

TEST(AreaPassRules, WalkAndRecoveryWindowsOfTheStandardProtocol) {
    // 3-6-3 at 1 s, the walk starting at W = 1000: the walk area takes W - 20 .. W + 339, the
    // last third of the walk adds nothing, the recovery area starts at W + 360 and ends at the
    // first sample at or above the reference, here one too high to be drawn.
    const int w = 1000;
    AreaSeries s(w + 400);
    // Values of 50 here and in the last third of the walk would add 46 each, and the 80s after the
    // return would add 16 each, so a window off by one sample shows up in the sums.
    for (int i = 0; i < w - 20; ++i) {
        s.spo2[i] = 50;
    }
    for (int i = w + 340; i < w + 360; ++i) {
        s.spo2[i] = 50;
    }
    s.spo2[w + 370] = 120;
    for (int i = w + 371; i < w + 400; ++i) {
        s.spo2[i] = 80;
    }
    graphs::AreaPassInput in = s.input(graphs::areaPassBounds("3", "6", 1, 20, w - 180, 0, 560));
    // Hatching stops at this index, five samples before the recovery area closes at W + 370; the
    // two ends are independent.
    in.recoveryIndex = w + 365;
    const graphs::AreaPassResult r = graphs::runAreaPass(in);
    EXPECT_EQ(r.walk.sum, 360);
    EXPECT_EQ(r.walk.band1, 360);
    EXPECT_EQ(r.recovery.sum, 10);
    ASSERT_EQ(r.points.front().index, w - 20);
    EXPECT_EQ(r.points.front().mark, AreaPassPoint::Mark::Started);
    for (const AreaPassPoint& p : r.points) {
        SCOPED_TRACE(p.index);
        EXPECT_EQ(p.x, p.index - (w - 20));
        // The recovery colour covers the ten samples that make up the recovery sum.
        EXPECT_EQ(p.recovery, p.index >= w + 360 && p.index < w + 370);
        EXPECT_EQ(p.hatch, p.index < w + 365 && p.index != w + 370);
        EXPECT_EQ(p.mark == AreaPassPoint::Mark::Moved, p.index == w + 370);
    }
}

TEST(AreaPassRules, UndrawnSamplesStillCountAndClockStepsMoveX) {
    // 2 s samples: pulse 254 at 1, SpO2 20 at 2 (drawn, adds nothing) and 19 at 3 (not drawn),
    // midnight between 4 and 5, a step of three intervals before 6 and a gap of five before 7.
    AreaSeries s(9, 2);
    s.spo2[1] = 86;
    s.pulse[1] = 254;
    s.spo2[2] = 20;
    s.spo2[3] = 19;
    // Nine times and the empty end slot, to stay parallel with the SpO2 and pulse arrays.
    s.times = {"23:59:51", "23:59:53", "23:59:55", "23:59:57", "23:59:59",
               "00:00:01", "00:00:07", "00:00:17", "00:00:19", ""};
    graphs::AreaPassInput in = s.input({0, 8, 100, 100}, 2);
    const graphs::AreaPassResult r = graphs::runAreaPass(in);
    // Samples 0 and 4 .. 8 add 1 each, sample 1 adds 10.
    EXPECT_EQ(r.walk.sum, 16);
    EXPECT_EQ(r.walk.band3, 2);
    using M = AreaPassPoint::Mark;
    // An undrawn sample repeats the last drawn values: sample 1 shows 95 and 80, not 86 and 254,
    // and sample 3 repeats 20. The step of 6 s moves x from 5 to 8 and is still joined; the gap of
    // 10 s moves it to 13 and breaks the line.
    const struct {
        M mark;
        int spo2;
        int pulse;
        double x;
    } expected[] = {
        {M::Started, 95, 80, 0}, {M::Moved, 95, 80, 1},  {M::Joined, 20, 80, 2},
        {M::Moved, 20, 80, 3},   {M::Joined, 95, 80, 4}, {M::Joined, 95, 80, 5},
        {M::Joined, 95, 80, 8},  {M::Moved, 95, 80, 13}, {M::Joined, 95, 80, 14},
    };
    ASSERT_EQ(r.points.size(), std::size(expected));
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.points[i].mark, expected[i].mark);
        EXPECT_EQ(r.points[i].spo2, expected[i].spo2);
        EXPECT_EQ(r.points[i].pulse, expected[i].pulse);
        EXPECT_EQ(r.points[i].x, expected[i].x);
    }
}

// The bounds reach to 20, so the whole case ends at the empty time after ten samples. A range end
// of 4 is itself excluded, leaving 0 to 3. A span of 2 gives x 0 to 3, as the first point beyond
// it is kept.
TEST(AreaPassRules, PassStopsAtTheEndOfTheRangeTheDataOrTheSpan) {
    const AreaSeries s(10);
    const struct {
        const char* name;
        bool invalid;
        int rangeEnd;
        int span;
        std::size_t points;
    } cases[] = {
        {"whole", false, 0, 100, 10},
        {"range end at 4", false, 4, 100, 4},
        {"invalid data", true, 0, 100, 0},
        {"span of 2", false, 0, 2, 4},
    };
    for (const auto& c : cases) {
        graphs::AreaPassInput in = s.input({0, 20, 100, 100});
        in.dataInvalid = c.invalid;
        in.rangeComplete = c.rangeEnd != 0;
        in.rangeEndSample = c.rangeEnd;
        in.spanSamples = c.span;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(graphs::runAreaPass(in).points.size(), c.points);
    }
    AreaSeries empty(3);
    // An empty time on the very first sample means there is no data, so neither points nor sums
    // arise.
    empty.times[0].clear();
    const graphs::AreaPassResult none = graphs::runAreaPass(empty.input({0, 2, 100, 100}));
    EXPECT_TRUE(none.points.empty());
    EXPECT_EQ(none.walk.sum, 0);
}

TEST(AreaPassRules, AltModeSumsButNeitherHatchesNorColours) {
    AreaSeries s(6);
    s.spo2[4] = 90;
    // The walk takes samples 0 and 1, sample 2 belongs to neither area, and recovery takes 3 to 5
    // with 1 + 6 + 1 = 8.
    graphs::AreaPassInput in = s.input({0, 5, 2, 3});
    in.recoveryIndex = 100;
    in.altMode = true;
    const graphs::AreaPassResult r = graphs::runAreaPass(in);
    EXPECT_EQ(r.walk.sum, 2);
    EXPECT_EQ(r.recovery.sum, 8);
    for (const AreaPassPoint& p : r.points) {
        EXPECT_FALSE(p.hatch);
        EXPECT_FALSE(p.recovery);
    }
}

}  // namespace
