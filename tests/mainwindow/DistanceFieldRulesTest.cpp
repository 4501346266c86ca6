/*
 * Runs walkSpeeds on text inputs and compares the speeds per minute and per hour, which are also
 * text with one decimal.
 */
#include <gtest/gtest.h>

#include "mainwindow/DistanceFieldRules.h"

using mainwindow::distance::walkSpeeds;

namespace {

TEST(DistanceFieldRules, SpeedsFromTheDistanceAndTheWalkTime) {
    // The distance counts in whole metres, a half going to the even neighbour: 450.5 computes as
    // 450 (75.0) and 451.5 as 452, where 452 / 6 = 75.33 gives 75.3 and 451 would have given 75.2.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"450", "6", "75.0", "4.5"},
        {"480", "6", "80.0", "4.8"},
        {"450.5", "6", "75.0", "4.5"},
        {"451.5", "6", "75.3", "4.5"},
        {"300", "3", "100.0", "6.0"},
        {"1", "6", "0.2", "0.0"},
        // No 16-bit distance, no walk time or a walk time of 0: nothing is computed.
        {"40000", "6", "0.0", "0.0"},
        {"450", "", "0.0", "0.0"},
        {"450", "0", "0.0", "0.0"},
        {".", "6", "0.0", "0.0"},
    };
    for (const auto& [distance, minutes, perMinute, perHour] : cases) {
        const auto speeds = walkSpeeds(distance, minutes);
        EXPECT_EQ(speeds.perMinute, perMinute) << distance << " " << minutes;
        EXPECT_EQ(speeds.perHour, perHour) << distance << " " << minutes;
    }
}

}  // namespace
