/*
 * Checks the rules the lap comparison graphs draw by, without opening a window. Texts become
 * seconds, lengths and speeds; the marked slot decides which slots are drawn; lap times become
 * plot steps with an x position and a flag for a new line piece; and a slot number yields its
 * colours. Only the colour rule reads globals, so its test sets the palette entries it needs
 * first.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "common/LapTableRules.h"
#include "common/Module1_Palette.h"
#include "graphs/LapCompareRules.h"

namespace {

TEST(LapCompareRules, LapTextsAndLengthCaptions) {
    EXPECT_EQ(graphs::lapTableSeconds(QStringLiteral("03分10秒")), 190);
    EXPECT_EQ(graphs::lapTableSeconds(QStringLiteral("  01分05秒 ")), 65);
    EXPECT_EQ(graphs::lapTableSeconds(QString()), std::nullopt);
    // A zero time is treated like an empty one, so it can never reach the speed calculation as a
    // divisor.
    EXPECT_EQ(graphs::lapTableSeconds(QStringLiteral("00分00秒")), std::nullopt);

    EXPECT_EQ(graphs::lapCaptionLength(QStringLiteral("/ 100 m")), 100);
    EXPECT_EQ(graphs::lapCaptionLength(QStringLiteral("  /  50 m")), 50);
    EXPECT_EQ(graphs::lapCaptionLength(QStringLiteral("/ abc m")), std::nullopt);

    // The flag picks the unit: 100 m in 60 s is 100 m a minute, or 6 km an hour. Zero seconds give
    // no value instead of a division by zero.
    EXPECT_DOUBLE_EQ(*graphs::lapSpeed(100, 60, true), 100);
    EXPECT_DOUBLE_EQ(*graphs::lapSpeed(100, 60, false), 6);
    EXPECT_EQ(graphs::lapSpeed(100, 0, true), std::nullopt);
}

struct LapRangeCase {
    int cmpIndex;
    int refMode;
    int first;
    int last;
    int highlight;
};

// The marked slot ends the drawing; alone against the reference it is the only slot drawn.
TEST(LapCompareRules, SlotsDrawnForTheMarkedTest) {
    // Indexes 0, 12 and 13 name no markable slot, so slots 1 to 11 are drawn with highlight 0,
    // whatever the reference mode. Index 3 draws 1 to 3, or slot 3 alone in reference mode.
    const LapRangeCase cases[] = {
        {0, 0, 1, 11, 0}, {12, 1, 1, 11, 0},  {13, 0, 1, 11, 0}, {3, 0, 1, 3, 3},
        {3, 1, 3, 3, 3},  {11, 0, 1, 11, 11}, {1, 1, 1, 1, 1},
    };
    for (const LapRangeCase& c : cases) {
        const graphs::LapSlotRange range = graphs::lapSlotRange(c.cmpIndex, c.refMode);
        EXPECT_EQ(range.first, c.first) << c.cmpIndex << " " << c.refMode;
        EXPECT_EQ(range.last, c.last) << c.cmpIndex << " " << c.refMode;
        EXPECT_EQ(range.highlight, c.highlight) << c.cmpIndex << " " << c.refMode;
    }
}

// Collects the laps at which a new line piece begins, so a test can compare the breaks as a short
// list.
std::vector<int> lapRuleStarts(const std::vector<graphs::LapPlotStep>& steps) {
    std::vector<int> laps;
    for (const graphs::LapPlotStep& step : steps) {
        if (step.startsPiece) {
            laps.push_back(step.lap);
        }
    }
    return laps;
}

// A lap without time breaks a test's line, and the next lap's x holds no time for it; the
// reference (no breaks) bridges it.
TEST(LapCompareRules, LinesBreakOnlyAtLapsWithoutTime) {
    // Laps count from 1, so element 0 is left unused.
    std::array<int, 31> seconds{};
    seconds[1] = seconds[2] = seconds[3] = seconds[5] = seconds[6] = 60;
    std::array<bool, 31> breaks{};
    breaks[4] = true;
    for (int lap = 7; lap <= 30; ++lap) {
        breaks[lap] = true;
    }

    const std::vector<graphs::LapPlotStep> test = graphs::lapPlotSteps(seconds, breaks, 360);
    // Laps without time yield no step, so five timed laps give five steps and index 3 is lap 5.
    ASSERT_EQ(test.size(), 5u);
    EXPECT_EQ(lapRuleStarts(test), (std::vector<int>{1, 5}));
    EXPECT_EQ(test[3].lap, 5);
    // Lap 5 ends after four timed laps, 240 s of a 360 s walk, which places it at 20 + 240 x 1400
    // / 360 = 953.33.
    EXPECT_NEAR(test[3].x, 20 + 4 * 60 * 1400.0 / 360, 1e-9);

    const std::vector<graphs::LapPlotStep> reference = graphs::lapPlotSteps(seconds, {}, 360);
    EXPECT_EQ(lapRuleStarts(reference), (std::vector<int>{1}));

    // Leading laps without time carry the fresh start to the first lap with one.
    std::array<int, 31> late{};
    late[3] = late[4] = 90;
    EXPECT_EQ(lapRuleStarts(graphs::lapPlotSteps(late, {}, 360)), (std::vector<int>{3}));

    // A walk length of zero leaves each step at the left edge, 20, since there is no time scale to
    // divide by.
    for (const graphs::LapPlotStep& step : graphs::lapPlotSteps(seconds, breaks, 0)) {
        EXPECT_DOUBLE_EQ(step.x, 20);
    }
}

TEST(LapCompareRules, SlotColoursFromThePalette) {
    g_Graph_Color_17 = QStringLiteral("17");
    g_Graph_Color_21 = QStringLiteral("21");
    g_Graph_Color_27 = QStringLiteral("27");
    g_Graph_Color_28 = QStringLiteral("28");
    // A row holds slot, fill and pen. Slots 9 and 10 take entries 28 and 27, in that reversed
    // order, and slot 11 swaps the roles: black fill with a pen from entry 28.
    const std::array<std::array<unsigned, 3>, 5> cases = {{
        {1, 17, 0},
        {3, 21, 0},
        {9, 28, 0},
        {10, 27, 0},
        {11, 0, 28},
    }};
    for (const auto& c : cases) {
        const graphs::LapSlotPens pens = graphs::lapSlotPens(static_cast<int>(c[0]));
        EXPECT_EQ(pens.fill, c[1]) << c[0];
        EXPECT_EQ(pens.pen, c[2]) << c[0];
    }
}

}  // namespace
