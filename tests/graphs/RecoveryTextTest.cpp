#include <gtest/gtest.h>

#include "graphs/RecoveryText.h"

namespace {

TEST(RecoveryText, MinutesAndSecondsOrNothing) {
    const std::pair<const char*, int> cases[] = {
        {"02分30秒", 150}, {" 03分10秒 ", 190}, {"10分05秒", 605}, {"00分01秒", 1}, {"00分00秒", 0},
        {"*******", 0},    {"---", 0},          {"", 0},           {"ab分cd秒", 0},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(graphs::recoverySeconds(QString::fromUtf8(text)), seconds) << text;
    }
}

}  // namespace
