/*
 * Checks the input rules of the test item boxes: which box belongs to which free item, which keys
 * a box accepts, how long its text may be and where Enter leads. A box number gives a kind of key
 * filter and a length limit; the filter then judges each key against the text already there, and
 * text that is too long is cut by bytes.
 */
#include <gtest/gtest.h>

#include "common/TestItemRules.h"

namespace {

using testitems::Keys;

TEST(TestItemRules, FreeItemsMapToTheirBoxesBothWays) {
    // There is a gap in the box numbers: items 1 and 4 lie five boxes on, items 5 and 20 eight
    // boxes on.
    const std::pair<int, int> items[] = {{1, 6}, {4, 9}, {5, 13}, {20, 28}};
    for (const auto& [item, box] : items) {
        EXPECT_EQ(testitems::boxOfFreeItem(item), box) << item;
        EXPECT_EQ(testitems::freeItemOfBox(box), item) << box;
    }
    // Boxes that belong to no free item answer 0, which is therefore not an item number.
    for (const int box : {0, 5, 10, 12}) {
        EXPECT_EQ(testitems::freeItemOfBox(box), 0) << box;
    }
}

TEST(TestItemRules, EachBoxTakesItsCharacters) {
    const struct {
        int box;
        bool numericItem;
        Keys keys;
        int limit;
    } boxes[] = {
        {0, false, Keys::Digits, 3},   {5, true, Keys::Digits, 3},   {10, false, Keys::Decimal, 6},
        {12, false, Keys::Decimal, 6}, {6, true, Keys::Decimal, 10}, {6, false, Keys::Any, 10},
        {28, true, Keys::Decimal, 10}, {13, false, Keys::Any, 10},
    };
    // Box 6 appears twice because the numeric flag decides its filter, Decimal or Any, while its
    // limit stays 10.
    for (const auto& b : boxes) {
        EXPECT_EQ(testitems::boxKeys(b.box, b.numericItem), b.keys) << b.box;
        EXPECT_EQ(testitems::lengthLimit(b.box), b.limit) << b.box;
    }
}

TEST(TestItemRules, KeyFilters) {
    const struct {
        Keys keys;
        int key;
        const char* text;
        bool passes;
    } cases[] = {
        {Keys::Digits, '7', "12", true},    {Keys::Digits, 8, "12", true},
        {Keys::Digits, '.', "", false},     {Keys::Digits, 'a', "", false},
        {Keys::Digits, 13, "120", false},   {Keys::Decimal, '.', "7", true},
        {Keys::Decimal, '.', "7.4", false}, {Keys::Decimal, '-', "", false},
        {Keys::Decimal, 13, "", false},     {Keys::Any, 0x3042, "", true},
        {Keys::Any, 13, "abc", true},       {Keys::Any, '.', "1.", true},
    };
    // Backspace (8) passes the digit filter, but Enter (13) passes only where any key is allowed.
    // A decimal point is refused once the text holds one, as after 7.4.
    for (const auto& c : cases) {
        EXPECT_EQ(testitems::keyPasses(c.keys, c.key, QString::fromUtf8(c.text)), c.passes)
            << c.key << " after " << c.text;
    }
}

TEST(TestItemRules, EnterWalksTheChain) {
    // Two chains are walked: one jumps from 5 to 10 and leaves the boxes after 12, the other jumps
    // from 9 to 13 and returns from 28 to 0.
    const std::pair<int, int> moves[] = {{0, 1}, {4, 5},  {5, 10},  {10, 11}, {12, -1},
                                         {6, 7}, {9, 13}, {13, 14}, {27, 28}, {28, 0}};
    for (const auto& [from, to] : moves) {
        EXPECT_EQ(testitems::nextBox(from), to) << from;
    }
    EXPECT_EQ(testitems::kToDiagnosis, -1);
}

TEST(TestItemRules, EnterCutsTextThatDoesNotFitItsBytes) {
    const struct {
        const char* text;
        int limit;
        const char* kept;
    } cases[] = {
        {"  abc  ", 10, "abc"},
        {"abcdefghij", 10, "abcdefghij"},
        {"あいうえおか", 10, "あいうえお"},
        {"abcdefghijk", 10, "abcdefghij"},
        {"1234", 3, "123"},
        // A cut that leaves a blank at the end keeps it; the trimmed text fits.
        {"あいうえ おか", 10, "あいうえ "},
        {"", 3, ""},
    };
    // Outer blanks are trimmed before measuring, and a Japanese character counts as two bytes, so
    // five of them fill a limit of 10. In the case with the inner blank, four characters and the
    // blank take 9 bytes and the next character would make 11.
    for (const auto& c : cases) {
        EXPECT_EQ(testitems::fitToByteLimit(QString::fromUtf8(c.text), c.limit),
                  QString::fromUtf8(c.kept))
            << c.text;
    }
}

TEST(TestItemRules, AgeBoxTakesDigitsAndControlKeys) {
    for (const int key : {int('0'), int('9'), 8, 13}) {
        EXPECT_TRUE(testitems::ageKeyPasses(key)) << key;
    }
    // The slash and the colon are the characters just below 0 and just above 9, so they test both
    // ends of the digit range.
    for (const int key : {int(' '), int('-'), int('.'), int('/'), int('a'), int(':'), 0x3042}) {
        EXPECT_FALSE(testitems::ageKeyPasses(key)) << key;
    }
}

}  // namespace
