/*
 * Checks that the speed scale picks a top no lower than the fastest lap and labels it in nine
 * equal steps down to zero, with one decimal for metres per minute and two for the other unit.
 */
#include <gtest/gtest.h>

#include "graphs/LapSpeedScale.h"

namespace {

struct SpeedScaleCase {
    double fastest;
    bool metresPerMinute;
    double top;
    const char* firstCaptions;
};

TEST(LapSpeedScale, TopHoldsTheFastestLap) {
    // A lap exactly at a top keeps that scale, so 45 stays at 45 while 46 moves to 90.
    const SpeedScaleCase cases[] = {
        {46, true, 90, "90.0 80.0"},     {45, true, 45, "45.0 40.0"},
        {20, true, 22.5, "22.5 20.0"},   {0, true, 22.5, "22.5 20.0"},
        {100, true, 180, "180.0 160.0"}, {2.0, false, 4.5, "4.50 4.00"},
        {1.0, false, 1.8, "1.80 1.60"},  {0.5, false, 0.9, "0.90 0.80"},
        {6.0, false, 9.0, "9.00 8.00"},  {19.0, false, 36.0, "36.00 32.00"},
    };
    for (const SpeedScaleCase& c : cases) {
        const graphs::LapSpeedScale scale = graphs::lapSpeedScale(c.fastest, c.metresPerMinute);
        EXPECT_DOUBLE_EQ(scale.top, c.top) << c.fastest;
        const QStringList captions = graphs::lapSpeedCaptions(scale);
        ASSERT_EQ(captions.size(), 10);
        EXPECT_EQ(captions.mid(0, 2).join(u' ').toStdString(), c.firstCaptions);
        EXPECT_EQ(captions.back(), c.metresPerMinute ? "0.0" : "0.00");
    }
}

}  // namespace
