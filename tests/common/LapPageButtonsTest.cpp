#include "common/LapPageButtons.h"

#include <gtest/gtest.h>

using namespace mainwindow;

TEST(LapPageButtons, SpeedUnitSwitchesBetweenKmhAndMmin) {
    EXPECT_EQ(switchedSpeedUnit(0), 1);
    EXPECT_EQ(switchedSpeedUnit(1), 0);
    // Any unit but 0 is read as m/min.
    EXPECT_EQ(switchedSpeedUnit(2), 0);
}

TEST(LapPageButtons, ItemButtonStepsThroughTheItemsOrTogglesThemInAComparison) {
    struct Case {
        int cycle;
        bool compared;
        int dual;
        int mode;
        LapItems next;
    };
    const Case cases[] = {
        {0, false, 0, 1, {1, 1, 1, "ﾗｯﾌﾟﾀｲﾑと速度"}},
        {1, false, 1, 0, {2, 0, 1, "ラップタイム"}},
        {2, false, 0, 1, {0, 0, 0, "速 度"}},
        // With past tests the dual display is left as it is and only lap time and speed swap.
        {0, true, 1, 1, {1, 1, 0, "速 度"}},
        {2, true, 0, 0, {0, 0, 1, "ラップタイム"}},
    };
    for (const Case& c : cases) {
        const LapItems next = nextLapItems(c.cycle, c.compared, c.dual, c.mode);
        SCOPED_TRACE(testing::Message() << c.cycle << c.compared << c.dual << c.mode);
        EXPECT_EQ(next.cycle, c.next.cycle);
        EXPECT_EQ(next.dual, c.next.dual);
        EXPECT_EQ(next.mode, c.next.mode);
        EXPECT_EQ(next.caption, c.next.caption);
    }
}
