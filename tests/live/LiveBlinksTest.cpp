/*
 * Checks the running-time text and the colour steps of the blinking buttons, each computed from
 * its arguments alone.
 */
#include "live/LiveBlinks.h"

#include <gtest/gtest.h>

using namespace live;

TEST(LiveBlinks, RunningTimeText) {
    // Both arguments are seconds of the day. Past midnight, 2 - 86398 + 86400 gives 4 seconds.
    EXPECT_EQ(runningTimeText(36003, 36000), QStringLiteral("00:03"));
    EXPECT_EQ(runningTimeText(36090, 36000), QStringLiteral("01:30"));
    // Across midnight the time goes on counting from the start.
    EXPECT_EQ(runningTimeText(2, 86398), QStringLiteral("00:04"));
}

// The whole time counts, not its seconds part: "01:00" blinks although its seconds are below five.
TEST(LiveBlinks, RunningButtonOrangeFirstFiveSecondsThenBlinks) {
    EXPECT_EQ(runningButtonColour(kBlinkBlack, "00:09"), kBlinkOrange);
    EXPECT_EQ(runningButtonColour(kBlinkGrey, "00:09"), kBlinkOrange);
    EXPECT_EQ(runningButtonColour(kBlinkOrange, "00:05"), kBlinkOrange);
    EXPECT_EQ(runningButtonColour(kBlinkOrange, "00:06"), kBlinkGrey);
    EXPECT_EQ(runningButtonColour(kBlinkOrange, "01:00"), kBlinkGrey);
    EXPECT_EQ(lapStopColour(kBlinkOrange), kBlinkGrey);
    EXPECT_EQ(lapStopColour(kBlinkGrey), kBlinkOrange);
}
