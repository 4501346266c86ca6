/*
 * Exercises the checks run on a character key before it reaches a field of the patient panel, with
 * no window opened. A typed character is first turned into its page code by pageCode; comboKey
 * judges such a code for the birth date, height, weight and calendar fields, and idKeyPasses for
 * the ID. Both take what they need as arguments, so the tests can run in whatever order.
 */
#include <gtest/gtest.h>

#include "patients/PanelKeyRules.h"

using namespace patients::keys;

namespace {

// One key press on a field and the verdict expected. The text is what the field holds before the
// key. In textBefore, nullopt means the field's text is left alone, while an empty string means
// the field is emptied.
struct KeyCase {
    const char* what;
    int field;
    int era;
    const char* text;
    int code;
    bool swallowed;
    int beeps;
    std::optional<QString> textBefore;
    bool arms;
};

TEST(PanelKeyRules, DateAndMeasureFieldsFilterEachKey) {
    // Length and range are judged on the text already there, not on what the key would make of it.
    // So a fifth digit after "1950" and a '1' after a height of "250" still pass, and only the
    // next key is swallowed. Backspace is no exception: on era year 64 it is refused too.
    const KeyCase cases[] = {
        {"fifth digit of a year", 0, 0, "1950", '5', false, 0, std::nullopt, true},
        {"over-long year", 0, 0, "19501", '1', true, 2, "1950", true},
        {"era year 64", 0, 2, "64", '1', true, 2, "64", true},
        {"Backspace on era year 64", 0, 2, "64", 8, true, 2, "64", true},
        {"second era digit", 0, 2, "6", '4', false, 0, std::nullopt, true},
        {"point in the year", 0, 0, "19", '.', true, 1, std::nullopt, true},
        {"Enter in the year", 0, 0, "1950", 13, true, 1, std::nullopt, true},
        {"Ctrl+V in the year", 0, 0, "", 22, true, 1, std::nullopt, true},
        {"third month digit", 1, 0, "12", '3', false, 0, std::nullopt, true},
        {"over-long month", 1, 0, "123", '4', true, 2, "12", true},
        {"blank in the day", 2, 0, "1", ' ', true, 1, std::nullopt, true},
        {"double-byte day", 2, 0, "1", -32096, true, 1, std::nullopt, true},
        {"first point of a height", 3, 0, "172", '.', false, 0, std::nullopt, true},
        {"second point", 3, 0, "172.", '.', true, 1, std::nullopt, true},
        {"digit after a leading point", 3, 0, ".", '5', false, 1, "", false},
        {"height at its top", 3, 0, "250", '1', false, 0, std::nullopt, true},
        {"height over its top", 3, 0, "250.5", '1', true, 1, "", true},
        {"pasted letter", 4, 0, "6a", '1', false, 1, "", false},
        {"weight at its top", 4, 0, "150", '0', false, 0, std::nullopt, true},
        {"weight over its top", 4, 0, "151", '0', true, 1, "", true},
        {"empty weight", 4, 0, "", '.', false, 0, std::nullopt, true},
    };
    for (const KeyCase& c : cases) {
        // The last argument picks the window: false is the registration window, true the change
        // window.
        const ComboKey key = comboKey(c.field, c.code, c.text, c.era, false);
        EXPECT_EQ(key.swallowed, c.swallowed) << c.what;
        EXPECT_EQ(key.beeps, c.beeps) << c.what;
        // The comparison tells nullopt from an empty string, so a field wrongly emptied fails
        // here.
        EXPECT_EQ(key.text, c.textBefore) << c.what;
        EXPECT_EQ(key.arms, c.arms) << c.what;
    }
}

// Only a pick changes the registration window's calendar; the change window's takes typing.
// Neither arms the deferred check.
TEST(PanelKeyRules, TheCalendarFieldByWindow) {
    for (const int code : {int('a'), 8, 13}) {
        const ComboKey registration = comboKey(5, code, "", 0, false);
        EXPECT_TRUE(registration.swallowed) << code;
        EXPECT_EQ(registration.beeps, 1) << code;
        EXPECT_FALSE(registration.arms) << code;
        const ComboKey change = comboKey(5, code, "", 0, true);
        EXPECT_FALSE(change.swallowed) << code;
        EXPECT_EQ(change.beeps, 0) << code;
        EXPECT_FALSE(change.arms) << code;
    }
}

TEST(PanelKeyRules, TheIdTakesLettersDigitsAndBlanks) {
    // Codes below the blank, such as Backspace and Enter, pass, and so do double-byte characters:
    // -32096 is 0x82A0 read as a signed 16-bit number.
    for (const int code : {int('a'), int('Z'), int('5'), int(' '), 8, 13, 22, -32096}) {
        EXPECT_TRUE(idKeyPasses(code)) << code;
    }
    // 0xB1 is half-width ｱ, a single-byte code that stays positive, so it is refused although
    // double-byte codes pass.
    for (const int code : {int('-'), int('_'), int('.'), int('@'), 127, 0xB1}) {
        EXPECT_FALSE(idKeyPasses(code)) << code;
    }
}

// Characters arrive as code page 932 codes; what the code page lacks has none.
TEST(PanelKeyRules, TypedCharactersBecomePageCodes) {
    EXPECT_EQ(pageCode('A'), 65);
    EXPECT_EQ(pageCode(13), 13);
    EXPECT_EQ(pageCode(0xFF71), 0xB1) << "half-width ｱ";
    // Double-byte codes come back as signed 16-bit values, hence negative: 0x82A0 becomes -32096,
    // the code the key tables above use.
    EXPECT_EQ(pageCode(0x3042), static_cast<qint16>(0x82A0)) << "あ";
    EXPECT_EQ(pageCode(0x2460), static_cast<qint16>(0x8740)) << "① of the NEC rows";
    EXPECT_EQ(pageCode(0x1F600), std::nullopt);
    EXPECT_EQ(pageCode(0x20BB7), std::nullopt) << "𠮷 lies outside the code page";
}

}  // namespace
