/*
 * Checks the rules behind the area page's overlay on small hand-made series: how wide the marker
 * pen is, which samples count as rest, and where the markers go. The functions get their data as
 * arguments, so no window or global state has to be prepared.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphs/AreaOverlayRules.h"

namespace {

// Twelve minutes at 1, 2 and 4 s give quotients of 12, 6 and 3 and widths of 3, 2 and 1. The width
// does not simply grow with the quotient, as 15 / 2 = 7.5 gives 1. Interval 0 also gives 1.
TEST(AreaOverlayRules, MarkerPenFollowsMinutesPerIntervalSecond) {
    const struct {
        const char* pre;
        const char* walk;
        const char* post;
        int interval;
        int width;
    } cases[] = {
        {"3", "6", "3", 1, 3},  {"3", "6", "3", 2, 2}, {"3", "6", "3", 4, 1},
        {"3", "6", "3", 5, 1},  {"3", "4", "0", 2, 1}, {"1", "1", "1", 1, 1},
        {"10", "5", "0", 2, 1}, {"4", "0", "0", 1, 2}, {"3", "6", "3", 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphs::areaMarkerPenWidth(c.pre, c.walk, c.post, c.interval), c.width)
            << c.pre << "-" << c.walk << "-" << c.post << " at " << c.interval;
    }
}

// Entry 0 is unused. The start of 0 at entry 3 ends the marking, so 15..16 stays untouched. An end
// of 0 is replaced by its start, here 8.
TEST(AreaOverlayRules, RestIntervalsAreMarkedUpToTheFirstEmptyStart) {
    std::vector<int> marked(20, 90);
    std::array<int, 11> starts{0, 2, 8, 0, 15};
    std::array<int, 11> ends{0, 4, 0, 0, 16};
    graphs::markRestIntervals(marked, starts, ends, 4);
    EXPECT_EQ(ends[2], 8);
    for (int j = 0; j < 20; ++j) {
        const bool rest = (j >= 2 && j <= 4) || j == 8;
        EXPECT_EQ(marked[j], rest ? 355 : 90) << j;
    }
    // An interval reaching past the series marks what lies inside it.
    std::array<int, 11> farStart{0, 18};
    std::array<int, 11> farEnd{0, 40};
    graphs::markRestIntervals(marked, farStart, farEnd, 1);
    EXPECT_EQ(marked[19], 355);
}

TEST(AreaOverlayRules, MarkersFollowTheClockAndStopAtTheEndOfData) {
    const std::vector<QString> times{"23:59:57", "23:59:59", "00:00:01",
                                     "00:00:11", "00:00:13", ""};
    const std::vector<int> spo2{95, 95, 95, 95, 95, 0};
    const std::vector<int> pulse{80, 80, 80, 80, 80, 0};
    graphs::AreaMarkerInput in{times, spo2, pulse};
    in.interval = 2;
    // This lies far past the six entries, so the data itself has to end the walk.
    in.last = 100;
    in.xStart = 3;
    in.spo2Sample = 3;
    in.pulseSample = 4;
    graphs::AreaMarkerPlaces places = graphs::areaMarkerPlaces(in);
    // Midnight is one interval; the gap of 10 s five.
    EXPECT_EQ(places.spo2, 3 + 1 + 1 + 5);
    EXPECT_EQ(places.pulse, 3 + 1 + 1 + 5 + 1);

    in.spo2Sample = 0;
    in.pulseSample = 5;
    places = graphs::areaMarkerPlaces(in);
    EXPECT_FALSE(places.spo2);
    EXPECT_FALSE(places.pulse);

    in.spo2Sample = 3;
    in.rangeComplete = true;
    in.rangeEndSample = 3;
    EXPECT_FALSE(graphs::areaMarkerPlaces(in).spo2);
}

}  // namespace
