/*
 * Checks where the Borg marks fall on the sample axis and how wide they are. A settings object
 * goes into borgLayout, which returns 75 slots with position, length and skip flag, or nothing
 * when the interval is 0. Tests start from the 3-6-3 protocol and change single settings.
 */
#include <gtest/gtest.h>

#include "analysis/BorgMarks.h"

namespace {

analysis::BorgSlotSettings protocol363(int interval = 1) {
    analysis::BorgSlotSettings s;
    s.preMinutes = "3";
    s.walkMinutes = "6";
    s.postMinutes = "3";
    s.interval = interval;
    s.preRestSteps = 3;
    s.walkSteps = 6;
    s.postRestSteps = 3;
    return s;
}

TEST(BorgLayout, MinutesOfTheProtocolAtOneSecond) {
    const auto layout = analysis::borgLayout(protocol363());
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->totalSamples, 720);
    EXPECT_EQ(layout->preRestSamples, 180);
    ASSERT_EQ(layout->minuteSlots.size(), 75u);
    // The rest uses slots 0 to 3, its start included, at 60 samples a step. Slot 25 is the end of
    // the first walk minute, 180 + 60 = 240, and slot 50 that of the first recovery minute, 540 +
    // 60 = 600.
    const std::pair<int, double> placed[] = {{0, 0},    {3, 180},  {25, 240}, {26, 300},
                                             {30, 540}, {50, 600}, {52, 720}};
    for (const auto& [slot, position] : placed) {
        EXPECT_FALSE(layout->minuteSlots[slot].skipped) << slot;
        EXPECT_EQ(layout->minuteSlots[slot].position, position) << slot;
        EXPECT_EQ(layout->minuteSlots[slot].length, 60) << slot;
    }
    // A slot outside the three blocks repeats the last slot placed and gets no mark.
    EXPECT_TRUE(layout->minuteSlots[4].skipped);
    EXPECT_EQ(layout->minuteSlots[4].position, 180);
    EXPECT_TRUE(layout->minuteSlots[53].skipped);
    EXPECT_EQ(layout->minuteSlots[53].position, 720);
}

TEST(BorgLayout, MinutesOutsideTheRecordingAreSkipped) {
    analysis::BorgSlotSettings s = protocol363();
    // With 61 samples missing at the start, slots at 0 and 60 fall before the data and the one at
    // 120 stays.
    s.preRestShortfall = 61;
    s.postRestSamples = 180;
    s.tailShortfall = 70;
    const auto layout = analysis::borgLayout(s);
    ASSERT_TRUE(layout.has_value());
    EXPECT_TRUE(layout->minuteSlots[0].skipped);
    EXPECT_TRUE(layout->minuteSlots[1].skipped);
    EXPECT_FALSE(layout->minuteSlots[2].skipped);
    EXPECT_FALSE(layout->minuteSlots[50].skipped);
    // Recovery data end at 110 of 180 samples: the second and third minutes lie beyond it.
    EXPECT_TRUE(layout->minuteSlots[51].skipped);
    EXPECT_TRUE(layout->minuteSlots[52].skipped);
    EXPECT_FALSE(analysis::borgLayout(protocol363(0)));
}

TEST(BorgLayout, HalfWidths) {
    EXPECT_DOUBLE_EQ(analysis::borgMarkHalfWidth(720, false), 4);
    EXPECT_DOUBLE_EQ(analysis::borgMarkHalfWidth(720, true), 2.4);
    // The width does not simply shrink with the sample count: 100 samples expect 1, yet 75 expect
    // 1.5.
    EXPECT_DOUBLE_EQ(analysis::borgMarkHalfWidth(100, false), 1);
    EXPECT_DOUBLE_EQ(analysis::borgMarkHalfWidth(90, true), 0.6);
    EXPECT_DOUBLE_EQ(analysis::borgMarkHalfWidth(75, false), 1.5);
    EXPECT_DOUBLE_EQ(analysis::borgMarkHalfWidth(75, true), 1);
}

}  // namespace
