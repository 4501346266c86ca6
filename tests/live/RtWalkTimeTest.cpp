/*
 * Checks that the phase minutes of a setting and of a file are compared as numbers, and that three
 * phase lengths are joined into one code.
 */
#include <gtest/gtest.h>

#include "live/RtWalkTime.h"

TEST(RtWalkTime, FileAgainstSetting) {
    using T = live::RtWalkTimeTexts;
    const struct {
        T setting, file;
        bool differs;
    } cases[] = {
        {{"3", "6", "3"}, {" 3 ", "6", "3"}, false},
        {{"3", "6", "3"}, {"2", "6", "2"}, true},
        {{"", "6", "3"}, {"", "6", "3"}, true},  // an empty phase is no number
        {{"3", "6", "3"}, {"3", "x", "3"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(live::rtWalkTimeDiffers(c.setting, c.file), c.differs) << c.file[0].toStdString();
    }
    // Each phase takes two digits, so 3, 6, 3 gives 030603.
    EXPECT_EQ(live::rtWalkTimeCode(3, 6, 3), QStringLiteral("030603"));
    EXPECT_EQ(live::rtWalkTimeCode(2, 10, 2), QStringLiteral("021002"));
}
