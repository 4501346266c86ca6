/*
 * Checks how a pair of SpO2 and pulse values is classed against the alarm lines, and the text for
 * that class.
 */
#include <gtest/gtest.h>

#include "graphs/AlarmClass.h"

TEST(AlarmClass, ClassesAndTexts) {
    const graphs::AlarmLines lines{.spo2Lower = 90, .pulseLower = 50, .pulseUpper = 120};
    // Classes add up: 1 for low SpO2, 2 for low and 4 for high pulse. Values on a line raise
    // nothing, and 254 in either value overrides everything with 100.
    struct {
        int spo2, pulse, cls;
        const char* text;
    } const cases[] = {
        {95, 80, 0, ""},
        {85, 80, 1, "SpO2 低異常"},
        {95, 40, 2, "PR 低異常"},
        {85, 40, 3, "SPO2 低 / PR 低 異常"},
        {95, 130, 4, "PR 高異常"},
        {85, 130, 5, "SPO2 低 / PR 高 異常"},
        {90, 120, 0, ""},
        {254, 60, 100, " アーテイファクト"},
        {85, 254, 100, " アーテイファクト"},
        {254, 130, 100, " アーテイファクト"},
    };
    for (const auto& c : cases) {
        const int cls = graphs::alarmClass(c.spo2, c.pulse, lines);
        EXPECT_EQ(cls, c.cls) << c.spo2 << "/" << c.pulse;
        EXPECT_EQ(graphs::alarmText(cls), QString::fromUtf8(c.text));
    }
}

// 110 is both below 120 and above 100, giving 2 + 4 = 6.
TEST(AlarmClass, CrossedPulseLinesKeepTheOldText) {
    const int cls =
        graphs::alarmClass(95, 110, {.spo2Lower = 90, .pulseLower = 120, .pulseUpper = 100});
    EXPECT_EQ(cls, 6);
    EXPECT_TRUE(graphs::alarmText(cls).isNull());
    EXPECT_FALSE(graphs::alarmText(0).isNull());
}
