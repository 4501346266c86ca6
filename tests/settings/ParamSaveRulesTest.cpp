/*
 * Checks the rules that turn window texts and numbers into record fields, where a result of none
 * stands for a value the field cannot take.
 */
#include <gtest/gtest.h>

#include "settings/ParamSaveRules.h"

using settings::integerOf;

TEST(ParamSaveRules, IntegerOfATextOrNoneWhenItGivesNone) {
    struct Case {
        const char* text;
        std::optional<qint16> value;
    };
    // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The 16-bit ends pass and
    // 32768 gives none. A trailing unit also gives none.
    const Case cases[] = {
        {"10", 10},
        {" 50 ", 50},
        {"-3", -3},
        {"32767", 32767},
        {"-32768", -32768},
        {"2.5", 2},
        {"3.5", 4},
        {"32768", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"OFF", std::nullopt},
        {"5 秒", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(integerOf(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

TEST(ParamSaveRules, FixedTextKeepsTheFirstCharactersBlankFilled) {
    EXPECT_EQ(settings::fixedText(QStringLiteral("100"), 10), QStringLiteral("100       "));
    EXPECT_EQ(settings::fixedText(QString(), 4), QStringLiteral("    "));
    EXPECT_EQ(settings::fixedText(QStringLiteral("abcdefgh"), 5), QStringLiteral("abcde"));
}

TEST(ParamSaveRules, NarrowingAndDisplayCodesLeaveTheFieldForOtherValues) {
    EXPECT_EQ(settings::narrowed(19200), 19200);
    // 38400 is above 32767, the highest 16-bit value; it must come back as none, not wrapped to a
    // negative number.
    EXPECT_EQ(settings::narrowed(38400), std::nullopt);
    EXPECT_EQ(settings::narrowed(-32769), std::nullopt);
    EXPECT_EQ(settings::borgDisplayCode(0), 10);
    EXPECT_EQ(settings::borgDisplayCode(1), 100);
    EXPECT_EQ(settings::borgDisplayCode(2), 1000);
    EXPECT_EQ(settings::borgDisplayCode(3), std::nullopt);
}

TEST(ParamSaveRules, WalkStartOffsetIsThePreWalkRestAsATime) {
    EXPECT_EQ(settings::walkStartOffsetFor(QStringLiteral(" 3")), QStringLiteral("00:03:00"));
    EXPECT_EQ(settings::walkStartOffsetFor(QStringLiteral("10")), QStringLiteral("00:10:00"));
    // A text without a number gives none, not an offset of zero.
    EXPECT_EQ(settings::walkStartOffsetFor(QStringLiteral("分")), std::nullopt);
}
