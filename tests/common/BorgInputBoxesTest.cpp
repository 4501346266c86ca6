/*
 * Checks how phase lengths are read from text, with halves going to the even neighbour, and which
 * of the 75 entry boxes those lengths open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/BorgInputBoxes.h"

using analysis::openBorgBoxes;
using analysis::phaseMinutes;

TEST(BorgInputBoxes, PhaseMinutesAreWholeNumbers) {
    EXPECT_EQ(phaseMinutes(QStringLiteral("3")), 3);
    EXPECT_EQ(phaseMinutes(QStringLiteral(" 6 ")), 6);
    EXPECT_EQ(phaseMinutes(QStringLiteral("2.5")), 2);
    EXPECT_EQ(phaseMinutes(QStringLiteral("3.5")), 4);
    EXPECT_FALSE(phaseMinutes(QString()));
    EXPECT_FALSE(phaseMinutes(QStringLiteral("abc")));
}

TEST(BorgInputBoxes, ThePhasesOpenTheirBlocks) {
    const struct {
        int pre, walk, post;
        // Ranges include both ends. The first rest has a box for minute 0, so 3 minutes open four
        // boxes and 0 minutes still open one, while -1 opens none. The other phases open one box
        // per minute.
        std::vector<std::pair<int, int>> open;
    } cases[] = {
        {3, 6, 3, {{0, 3}, {25, 30}, {50, 52}}},
        {20, 20, 20, {{0, 20}, {25, 44}, {50, 69}}},
        {0, 0, 0, {{0, 0}}},
        {-1, 1, 1, {{25, 25}, {50, 50}}},
    };
    for (const auto& c : cases) {
        std::array<bool, 75> expected{};
        for (const auto& [first, last] : c.open) {
            for (int i = first; i <= last; ++i) {
                expected[i] = true;
            }
        }
        EXPECT_EQ(openBorgBoxes(c.pre, c.walk, c.post), expected)
            << c.pre << " " << c.walk << " " << c.post;
    }
}
