/*
 * Checks the stamp text, built from the phase and the time within it, and the filling of the
 * comment slots, where 0 means free.
 */
#include <gtest/gtest.h>

#include "live/CommentStamp.h"

namespace {

TEST(CommentStamp, PhaseMarkAndTimeInThePhase) {
    struct Row {
        int phase;
        long elapsed;
        const char* stamp;
    };
    const Row rows[] = {
        {0, 425, "開始前"},       {1, 125, "前__02分05秒"},  {2, 425, "歩__04分05秒"},
        {3, 600, "後__01分00秒"}, {1, 3725, "前__02分05秒"},  // whole hours dropped
        {2, 100, "歩__00分00秒"},  // the previous test's phase before the new one shows
    };
    for (const Row& row : rows) {
        // With 3 minutes of pre-rest and 6 of walking, 425 s in the walk is 425 - 180 = 245 s, or
        // 04:05. A time before the phase's start shows as zero, not negative.
        EXPECT_EQ(live::commentStamp(row.phase, row.elapsed, 3, 6), QString::fromUtf8(row.stamp))
            << row.phase << " " << row.elapsed;
    }
}

TEST(CommentStamp, SlotsFillInOrderUntilAllTenAreUsed) {
    std::array<int, 11> times{};
    EXPECT_TRUE(live::commentSlotFill(times, 42));
    EXPECT_EQ(times[1], 42);
    EXPECT_EQ(times[0], 0);
    // A position of 0 leaves the slot free.
    EXPECT_TRUE(live::commentSlotFill(times, 0));
    EXPECT_TRUE(live::commentSlotFill(times, 50));
    EXPECT_EQ(times[2], 50);
    // Slots 1 and 2 are taken, so these eight positions fill 3 to 10.
    for (long p = 51; p <= 58; ++p) {
        EXPECT_TRUE(live::commentSlotFill(times, p));
    }
    EXPECT_EQ(times[10], 58);
    EXPECT_FALSE(live::commentSlotFill(times, 99));
    EXPECT_EQ(times[10], 58);
}

}  // namespace
