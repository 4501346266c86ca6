/*
 * Checks when a measurement has run too long and which line announces it. Of the run modes tried,
 * only 2 and 4 have a limit.
 */
#include "live/LiveTimeLimit.h"

#include <gtest/gtest.h>

TEST(LiveTimeLimit, OnlyAMeasurementBeyondTheWalkTestEndsAndTheHoursCountOnce) {
    const struct {
        int runMode;
        int stored;
        bool over;
    } cases[] = {
        // 3 hours at one sample a second; the walk test itself has no limit here.
        {1, 90000, false}, {3, 90000, false}, {0, 90000, false}, {2, 10800, false},
        {2, 10801, true},  {4, 10800, false}, {4, 10801, true},
    };
    for (const auto& c : cases) {
        // Mode 2 with 10801 samples reads 210801 in a failure message.
        SCOPED_TRACE(c.runMode * 100000 + c.stored);
        // The limit itself is still allowed: 10800 samples pass, 10801 are over.
        EXPECT_EQ(live::measuringTimeOver(c.runMode, c.stored, 10800), c.over);
    }
}

TEST(LiveTimeLimit, TheLineNamesTheHoursChosen) {
    const struct {
        int choice;
        const char* line;
    } cases[] = {
        {0, "タイムオーバー( 3 時間) 。  終了します。  "},
        {1, "タイムオーバー( 6 時間) 。  終了します。  "},
        {2, "タイムオーバー(12 時間) 。  終了します。  "},
        {3, "タイムオーバー(24 時間) 。  終了します。  "},
        {4, "タイムオーバー 。  終了します。  "},
        {-1, "タイムオーバー 。  終了します。  "},
    };
    for (const auto& c : cases) {
        // Choices outside 0 to 3 give the line without hours.
        EXPECT_EQ(live::timeOverText(c.choice), QString::fromUtf8(c.line)) << c.choice;
    }
}
