/*
 * Checks two small calculations: heart rates as percentages of 220 minus the age, and the grid
 * levels of an area from its extent, step and slack. Both run tables of cases.
 */
#include <gtest/gtest.h>

#include "graphs/AreaGrid.h"
#include "graphs/TargetHeartRate.h"

namespace {

TEST(TargetHeartRate, RatesFromTheAgeRoundHalvesToEven) {
    // Age 30 gives 220 - 30 = 190, and 40, 60 and 70 % of it are 76, 114 and 133.
    const struct {
        const char* age;
        bool missing;
        int max;
        int rate40;
        int rate60;
        int rate70;
    } cases[] = {
        {"30", false, 190, 76, 114, 133},
        // 195 x 0.7 is a half and goes to the even 136; 165 x 0.7 lies just below the half.
        {"25", false, 195, 78, 117, 136},
        {"55", false, 165, 66, 99, 115},
        {" 40 ", false, 180, 72, 108, 126},
        // No age: the rates of age 1.
        {"0", true, 219, 88, 131, 153},
        {" 0 ", true, 219, 88, 131, 153},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        const auto rates = graphs::targetHeartRate(QString::fromUtf8(c.age));
        ASSERT_TRUE(rates.has_value());
        EXPECT_EQ(rates->ageMissing, c.missing);
        EXPECT_EQ(rates->max, c.max);
        EXPECT_EQ(rates->rate40, c.rate40);
        EXPECT_EQ(rates->rate60, c.rate60);
        EXPECT_EQ(rates->rate70, c.rate70);
    }
    EXPECT_FALSE(graphs::targetHeartRate("三十").has_value());
}

// Each row ends at the first level at or past extent minus slack: 90 for 100 with slack 10, while
// extent 10 still gets its first level, 20.
TEST(AreaGrid, LevelsReachTheBottomOnlyWhereTheSlackAllows) {
    const struct {
        double extent;
        int step;
        int slack;
        std::vector<int> levels;
    } cases[] = {
        {200, 20, 2, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}},
        {100, 20, 2, {20, 40, 60, 80, 100}},
        {22, 20, 2, {20}},
        {10, 20, 2, {20}},
        {100, 10, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphs::areaGridLevels(c.extent, c.step, c.slack), c.levels) << c.extent;
    }
}

}  // namespace
