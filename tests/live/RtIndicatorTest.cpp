#include <gtest/gtest.h>

#include <vector>

#include "live/RtIndicator.h"

namespace {

TEST(RtIndicator, AxisWidthAndUnitByRunLength) {
    struct Case {
        int pre, walk, post;
        int unit;
        int width;
    };
    for (const Case& c : {Case{1, 1, 1, 6, 1080}, Case{2, 2, 2, 4, 1440}, Case{3, 6, 3, 2, 1440},
                          Case{3, 6, 4, 2, 1560}}) {
        SCOPED_TRACE(c.pre + c.walk + c.post);
        const auto axis = live::rtAxis(c.pre, c.walk, c.post, 0);
        ASSERT_TRUE(axis);
        EXPECT_EQ(axis->unit, c.unit);
        EXPECT_EQ(axis->graphWidth, c.width);
        EXPECT_EQ(axis->xExtent, c.width);
    }
    EXPECT_FALSE(live::rtAxis(0, 0, 0, 10).has_value());
}

TEST(RtIndicator, PhaseBoundsAndProgress) {
    const auto axis = live::rtAxis(3, 6, 3, 250);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->walkStartX, 360);
    EXPECT_EQ(axis->walkEndX, 1080);
    EXPECT_EQ(axis->postRestWidth, 360);
    EXPECT_EQ(axis->progressX, 500);
}

// Past the planned end the axis widens to the run time while the progress, still measured
// against the planned length, lies beyond the right edge.
TEST(RtIndicator, AxisWidensPastThePlannedEnd) {
    const auto axis = live::rtAxis(3, 6, 3, 3600);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->graphWidth, 1440);
    EXPECT_EQ(axis->xExtent, 7200);
    EXPECT_EQ(axis->progressX, 36000);
}

TEST(RtIndicator, MinutePositionsStepByTheMinuteWidth) {
    const std::vector<double> xs = live::rtMinutePositions(1440, 12);
    ASSERT_EQ(xs.size(), 13u);
    EXPECT_EQ(xs[0], 0);
    EXPECT_EQ(xs[4], 480);
    EXPECT_DOUBLE_EQ(xs[12], 1440);
}

struct ZoneCase {
    const char* name;
    int t;
    int stopX;
    int stopMode;
    std::vector<live::RtProgressZone> zones;
};

// The x's of a zone as a line per unit would colour them: the walk start still yellow, the
// unit after it light orange.
TEST(RtIndicator, ProgressZones) {
    using live::kRtOverProgress;
    using live::kRtRestProgress;
    using live::kRtStoppedProgress;
    using live::kRtWalkProgress;
    const ZoneCase cases[] = {
        {"start", 0, 0, 0, {{0, 0, kRtRestProgress}}},
        {"walk", 250, 0, 0, {{0, 360, kRtRestProgress}, {361, 500, kRtWalkProgress}}},
        {"stop ends walk",
         400,
         600,
         1,
         {{0, 360, kRtRestProgress}, {361, 600, kRtWalkProgress}, {601, 800, kRtStoppedProgress}}},
        {"stop kept walking",
         400,
         600,
         0,
         {{0, 360, kRtRestProgress}, {361, 800, kRtWalkProgress}}},
        {"over",
         3600,
         0,
         0,
         {{0, 360, kRtRestProgress},
          {361, 1080, kRtWalkProgress},
          {1081, 1440, kRtRestProgress},
          {1441, 7200, kRtOverProgress}}},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto axis = live::rtAxis(3, 6, 3, c.t);
        ASSERT_TRUE(axis);
        EXPECT_TRUE(live::rtProgressZones(*axis, c.stopX, c.stopMode) == c.zones);
    }
}

// On a 1440-wide axis with 160 lines the hatching falls every 10 units; the counter runs on
// from one range into the next unless the range's first x takes a line.
TEST(RtIndicator, HatchingThinsToTheDensity) {
    live::RtHatching hatching(1440, 160);
    const std::vector<int> first = hatching.lines(0, 30, true);
    EXPECT_EQ(first, (std::vector<int>{0, 10, 20, 30}));
    EXPECT_EQ(hatching.lines(35, 60, false), (std::vector<int>{44, 54}));
}

}  // namespace
