/*
 * Checks the alarm rules as plain functions: limit codes and their captions, the time between
 * pulse beeps, and the recognition of missing readings.
 */
#include "live/LiveAlarms.h"

#include <gtest/gtest.h>

using namespace live;

TEST(LiveAlarms, LimitLines) {
    // Order: SpO2 upper and lower line, then pulse upper and lower line.
    const AlarmLines lines{101, 90, 120, 40};
    // The code is a sum: 1 for SpO2 high, 2 for SpO2 low, 4 for pulse high, 8 for pulse low. So
    // 89/130 gives 2 + 4 = 6 and 89/39 gives 2 + 8 = 10.
    struct Case {
        int spo2, pulse, code;
        QString caption;
    };
    const Case cases[] = {
        {95, 80, 0, ""},
        {95, 130, 4, "［    PR 高値    ］"},
        {89, 80, 2, "［   SpO2 低値   ］"},
        {89, 130, 6, "［ SpO2 低,PR 高 ］"},
        {89, 39, 10, "［ SpO2 低,PR 低 ］"},
        {95, 39, 8, "［    PR 低値    ］"},
        // A value on a line is no alarm; with the upper line at 101 no SpO2 is high.
        {90, 120, 0, ""},
        {100, 40, 0, ""},
        // A pulse of 0 is low.
        {95, 0, 8, "［    PR 低値    ］"},
    };
    for (const Case& c : cases) {
        const LimitAlarms a = limitAlarms(c.spo2, c.pulse, lines);
        EXPECT_EQ(a.code(), c.code) << c.spo2 << "/" << c.pulse;
        EXPECT_EQ(alarmCaption(a.code()), c.caption) << c.spo2 << "/" << c.pulse;
    }
    const AlarmLines high{95, 50, 100, 30};
    EXPECT_EQ(limitAlarms(96, 101, high).code(), 5);
    EXPECT_EQ(alarmCaption(5), "［ SpO2 高,PR 高 ］");
    EXPECT_EQ(limitAlarms(96, 29, high).code(), 9);
    EXPECT_EQ(alarmCaption(9), "［ SpO2 高,PR 低 ］");
    EXPECT_EQ(alarmCaption(1), "［   SpO2 高値   ］");
}

TEST(LiveAlarms, PulseBeepIntervalIsOneBeat) {
    // 60000 ms divided by the rate: 60000 / 75 = 800.
    EXPECT_EQ(pulseBeepIntervalMs(75), 800);
    EXPECT_EQ(pulseBeepIntervalMs(7), 8571);
    // 312.5 ms: halves go to the even neighbour.
    EXPECT_EQ(pulseBeepIntervalMs(192), 312);
    // 187.5 ms, where the even neighbour is the upper one.
    EXPECT_EQ(pulseBeepIntervalMs(320), 188);
    EXPECT_EQ(pulseBeepIntervalMs(0), std::nullopt);
}

// 255 stands for a missing reading, and one such field is enough to reject the pair.
TEST(LiveAlarms, AMissingValueInEitherFieldIsNoValue) {
    EXPECT_TRUE(hasValues(97, 72));
    EXPECT_FALSE(hasValues(255, 72));
    EXPECT_FALSE(hasValues(97, 255));
}
