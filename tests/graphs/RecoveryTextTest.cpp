/*
 * Checks that the two parsers turn minute and second texts into seconds, trimming blanks and
 * giving 0 for text they cannot read.
 */
#include <gtest/gtest.h>

#include "graphs/RecoveryText.h"

namespace {

TEST(RecoveryText, MinutesAndSecondsOrNothing) {
    // 02分30秒 gives 2 * 60 + 30 = 150. A real 00分00秒 and a mark such as "---" both give 0, so the
    // number alone cannot tell them apart.
    const std::pair<const char*, int> cases[] = {
        {"02分30秒", 150}, {" 03分10秒 ", 190}, {"10分05秒", 605}, {"00分01秒", 1}, {"00分00秒", 0},
        {"*******", 0},    {"---", 0},          {"", 0},           {"ab分cd秒", 0},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(graphs::recoverySeconds(QString::fromUtf8(text)), seconds) << text;
    }
}

TEST(RecoveryText, TickCaptionsOfFourOrFiveCharacters) {
    const std::pair<const char*, int> cases[] = {
        {"4:30", 270},   {"9:00", 540}, {" 10:00 ", 600}, {"12:00", 720},
        {"36:00", 2160}, {"0:00", 0},   {"100", 0},       {"", 0},
    };
    for (const auto& [caption, seconds] : cases) {
        EXPECT_EQ(graphs::tickCaptionSeconds(QString::fromUtf8(caption)), seconds) << caption;
    }
}

}  // namespace
