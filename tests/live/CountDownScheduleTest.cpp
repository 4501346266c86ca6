/*
 * Checks the count-down before the walk as a lookup from elapsed and total rest seconds to one
 * step of panel, caption and sound. A step is optional, and callers must test for it before
 * reading it. The rest length itself comes from parsing the minutes text.
 */
#include <gtest/gtest.h>

#include "live/CountDownSchedule.h"

namespace {

using live::CountDownStep;
using Panel = CountDownStep::Panel;

struct Row {
    long remaining;
    // Show and Hide change the panel, Keep leaves it as it was; the panel shown at 10 therefore
    // stays through the single-digit seconds.
    Panel panel;
    const char* caption;
    const char* sound;
    int slot;
    int guardMs;
    bool hold;
};

// Every row of the last 30 seconds; seconds without a row give no step.
TEST(CountDownSchedule, EachRemainingSecondHasItsRow) {
    const Row rows[] = {
        {30, Panel::Show, "歩行開始前 = 30 秒", "kaishimae_1.wav", 7, 1000, false},
        {26, Panel::Hide, "", "", 0, 0, false},
        {20, Panel::Show, "歩行開始前 = 20 秒", "kaishimae_1.wav", 7, 1000, false},
        {16, Panel::Hide, "", "", 0, 0, false},
        {10, Panel::Show, "歩行開始前 = 10 秒", "kaishimae_1.wav", 7, 1000, false},
        {9, Panel::Keep, "歩行開始前 =   9 秒", "", 0, 0, false},
        {4, Panel::Keep, "歩行開始前 =   4 秒", "", 0, 0, false},
        {3, Panel::Keep, "歩行開始前 =   3 秒", "kaishimae_4_2sec.wav", 6, 7000, false},
        {2, Panel::Keep, "歩行開始前 =   2 秒", "", 0, 0, false},
        {1, Panel::Keep, "歩行開始前 =   1 秒", "", 0, 0, true},
    };
    const long pre = 180;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.remaining);
        // The function takes elapsed time: 30 s left of 180 is passed as 150.
        const auto step = live::countDownStep(pre - row.remaining, pre);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->panel, row.panel);
        EXPECT_EQ(step->caption, QString::fromUtf8(row.caption));
        EXPECT_EQ(step->sound, QString::fromUtf8(row.sound));
        EXPECT_EQ(step->soundSlot, row.slot);
        EXPECT_EQ(step->voiceGuardMs, row.guardMs);
        EXPECT_EQ(step->holdChimes, row.hold);
    }
    // 0 and -1 are the end of the rest and the second after it, where the count-down has nothing
    // more to show.
    for (long remaining : {31L, 29L, 27L, 25L, 21L, 15L, 11L, 0L, -1L}) {
        EXPECT_FALSE(live::countDownStep(pre - remaining, pre).has_value()) << remaining;
    }
}

TEST(CountDownSchedule, PreRestSecondsFromTheMinutesText) {
    EXPECT_EQ(live::preRestSeconds("3"), 180);
    EXPECT_EQ(live::preRestSeconds(" 10 "), 600);
    EXPECT_EQ(live::preRestSeconds("2.5"), 120);  // halves to the even minute
    EXPECT_EQ(live::preRestSeconds(""), 0);
    EXPECT_EQ(live::preRestSeconds("abc"), 0);
    // 600 minutes are 36000 s, above the signed 16-bit limit of 32767; -1 keeps this apart from
    // the 0 given for empty or non-numeric text.
    EXPECT_EQ(live::preRestSeconds("600"), -1);  // past the 16-bit seconds
}

}  // namespace
