/*
 * Checks the plotting arithmetic behind the lap graphs without a window: which laps give a point,
 * where it lies and whether it is joined to the one before. Lap seconds, speeds and segment marks
 * go in as arrays, and the marks are changed by the calls, so a time pass hands its marks on to a
 * following speed pass. Text helpers for the standard lines and the axis caption are checked at
 * the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "common/LapTableRules.h"
#include "graphs/LapPlotRules.h"

namespace {

using graphs::LapPlotLine;
using graphs::LapPlotPoint;

// Everything starts at zero, which stands for a lap without an entry, so a test sets only the laps
// it needs.
struct PlotRulesLaps {
    std::array<int, 31> sec{};
    std::array<double, 31> speed{};
    std::array<int, 36> newSegment{};
};

// x and y to two decimals, joined points marked with "-" before them: "-875.56,60".
std::vector<std::string> plotRulesPoints(const LapPlotLine& line) {
    std::vector<std::string> out;
    for (const LapPlotPoint& p : line.points) {
        // QString::number gives six significant digits by default, just enough for 1303.33, and
        // drops trailing zeros, so 720.00 reads "720".
        out.push_back((p.joined ? "-" : "") +
                      QString::number(std::round(p.x * 100) / 100).toStdString() + "," +
                      QString::number(std::round(p.y * 100) / 100).toStdString());
    }
    return out;
}

TEST(LapPlotRules, LapTimesSitAtTheWalkingTimeWhenEachLapEnded) {
    PlotRulesLaps laps;
    laps.sec[0] = 100;
    laps.sec[1] = 120;
    laps.sec[2] = 110;
    const LapPlotLine line = graphs::lapTimePoints(laps.sec, laps.newSegment, 180, 0,
                                                   graphs::lapWalkSeconds("6"), false);
    EXPECT_EQ(plotRulesPoints(line),
              (std::vector<std::string>{"408.89,80", "-875.56,60", "-1303.33,70"}));
    EXPECT_NEAR(line.endX, 1303.33, 0.01);
}

// The lap loop marks an entry of 0 seconds as a new segment; an empty entry stays unmarked.
TEST(LapPlotRules, EmptyLapsAreSkippedAndZeroLapsBreakTheLine) {
    struct Case {
        const char* name;
        bool zeroMarked;
        std::vector<std::string> points;
    };
    const Case cases[] = {
        {"empty lap 2", false, {"253.33,30", "-486.67,30"}},
        {"zero lap 2", true, {"253.33,30", "486.67,30"}},
    };
    for (const Case& c : cases) {
        PlotRulesLaps laps;
        laps.sec[0] = 60;
        laps.sec[2] = 60;
        // Both cases have the same seconds, so the third lap ends after 120 s, at x = 486.67,
        // either way. Only the mark decides whether its point is joined.
        laps.newSegment[1] = c.zeroMarked ? 1 : 0;
        const LapPlotLine line =
            graphs::lapTimePoints(laps.sec, laps.newSegment, 90, 0, 360, false);
        EXPECT_EQ(plotRulesPoints(line), c.points) << c.name;
        // Left cleared for the speed graph that reads the same marks next.
        EXPECT_EQ(laps.newSegment[1], 0) << c.name;
        EXPECT_EQ(laps.newSegment[2], 0) << c.name;
    }
}

TEST(LapPlotRules, LeadingEmptyLapsStartTheLineAfresh) {
    PlotRulesLaps laps;
    laps.sec[2] = 60;
    laps.sec[3] = 90;
    const LapPlotLine line = graphs::lapTimePoints(laps.sec, laps.newSegment, 90, 0, 360, false);
    EXPECT_EQ(plotRulesPoints(line), (std::vector<std::string>{"253.33,30", "-603.33,0"}));
}

TEST(LapPlotRules, NoWalkMinutesOrInvalidDataKeepThePointsOff) {
    PlotRulesLaps laps;
    laps.sec[0] = 60;
    laps.sec[1] = 70;
    const LapPlotLine still =
        graphs::lapTimePoints(laps.sec, laps.newSegment, 90, 0, graphs::lapWalkSeconds(""), false);
    // Without walk minutes there is no time span to divide by, so both points stay at the left
    // edge, x = 20, while their heights still follow the lap times.
    EXPECT_EQ(plotRulesPoints(still), (std::vector<std::string>{"20,30", "-20,20"}));

    PlotRulesLaps invalid;
    invalid.sec[0] = 60;
    invalid.speed[0] = 50;
    EXPECT_TRUE(
        graphs::lapTimePoints(invalid.sec, invalid.newSegment, 90, 0, 360, true).points.empty());
    EXPECT_TRUE(graphs::lapSpeedPoints(invalid.speed, 90, invalid.sec, invalid.newSegment, 270, 0,
                                       360, true)
                    .points.empty());
    // The first entry is left marked as a new segment although no point came out.
    EXPECT_EQ(invalid.newSegment[0], 1);
}

TEST(LapPlotRules, SpeedPointsBreakAtEveryLapWithoutASpeed) {
    PlotRulesLaps laps;
    // Assigning a short list to a std::array sets the remaining entries to zero, so no speed
    // follows the fourth lap.
    laps.sec = {60, 60, 0, 60};
    laps.speed = {50, 60, 0, 45};
    const LapPlotLine line =
        graphs::lapSpeedPoints(laps.speed, 90, laps.sec, laps.newSegment, 270, 0, 360, false);
    // The third lap has neither time nor speed: the fourth ends after 180 s, at x = 720, and
    // starts a new line.
    EXPECT_EQ(plotRulesPoints(line),
              (std::vector<std::string>{"253.33,120", "-486.67,90", "720,135"}));
    // Past the last speed every lap marks the next as a new segment.
    EXPECT_EQ(laps.newSegment[30], 1);

    PlotRulesLaps none;
    EXPECT_TRUE(
        graphs::lapSpeedPoints(none.speed, 22.5, none.sec, none.newSegment, 90, 0, 360, false)
            .points.empty());
}

TEST(LapPlotRules, StandardLines) {
    EXPECT_EQ(graphs::lapStandardSeconds(" 01分30秒 "), 90);
    EXPECT_EQ(graphs::lapStandardSeconds("12分05秒"), 725);
    EXPECT_EQ(graphs::lapAxisCaptionSeconds("4:30"), 270);
    EXPECT_EQ(graphs::lapAxisCaptionSeconds("12:00"), 720);
    // This is a height above the zero line, not a y position: 60 / 90 * 270 = 180. An empty
    // standard gives 0.
    EXPECT_DOUBLE_EQ(graphs::lapStandardSpeedHeight(270, "60", 90), 180);
    EXPECT_DOUBLE_EQ(graphs::lapStandardSpeedHeight(270, "", 90), 0);
    EXPECT_DOUBLE_EQ(graphs::lapStandardSpeedHeight(270, "4.0", 4.5), 240);
}

}  // namespace
