/*
 * Checks the graph scale chosen from the test length and the packing of three phase lengths into
 * one code.
 */
#include <gtest/gtest.h>

#include "live/RtResetRules.h"

// Width is minutes × 60 × units: 3 × 60 × 6 = 1080. Units drop to 4 at 4 minutes and to 2 at 7.
TEST(RtResetRules, GraphUnitsAndWidthByTestMinutes) {
    const struct {
        int totalMin, units, width;
    } cases[] = {{3, 6, 1080},  {4, 4, 960},   {6, 4, 1440}, {7, 2, 840},
                 {12, 2, 1440}, {13, 2, 1560}, {60, 2, 7200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalMin);
        EXPECT_EQ(live::rt::graphUnitsPerSecond(c.totalMin), c.units);
        EXPECT_EQ(live::rt::graphWidth(c.totalMin), c.width);
    }
}

TEST(RtResetRules, WalkTimeCodeTakesTwoDigitsAPhase) {
    EXPECT_EQ(live::rt::walkTimeCode(3, 6, 3), QStringLiteral("030603"));
    EXPECT_EQ(live::rt::walkTimeCode(10, 20, 5), QStringLiteral("102005"));
    EXPECT_EQ(live::rt::walkTimeCode(0, 20, 20), QStringLiteral("002020"));
}
