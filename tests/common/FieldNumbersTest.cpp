/*
 * Checks how field texts become numbers and how numbers become text again. Reading gives no value
 * for a text that is not wholly a number, so callers can tell that from zero. Whole numbers round
 * halves to even, while fixed decimals round them away from zero, so the two must not be
 * exchanged.
 */
#include <gtest/gtest.h>

#include "common/FieldNumbers.h"

using namespace mainwindow;

namespace {

TEST(FieldNumbers, ReadsTheDecimalNumbersAFieldCanHold) {
    EXPECT_EQ(readNumber(" 170 "), 170.0);
    EXPECT_EQ(readNumber("65.5"), 65.5);
    EXPECT_EQ(readNumber(".5"), 0.5);
    EXPECT_EQ(readNumber("170."), 170.0);
    EXPECT_EQ(readNumber("-3"), -3.0);
    // "inf" and "nan" are refused although common number parsers take them, and so are a decimal
    // comma and a full-width digit.
    for (const char* text : {"", "   ", ".", "1.2.3", "12a", "inf", "nan", "1,5", "０"}) {
        EXPECT_FALSE(readNumber(QString::fromUtf8(text)).has_value()) << text;
    }
}

// Signs, exponents and a last line feed are taken as fields have always read them; a text
// that only starts or ends like a number is not one.
TEST(FieldNumbers, ReadsSignsExponentsAndALastLineFeed) {
    const std::pair<const char*, double> numbers[] = {
        {"+2", 2},     {"-.5", -0.5}, {"1e3", 1000}, {"2.5E-1", 0.25},
        {"1.e2", 100}, {"7E+1", 70},  {"5\n", 5},
    };
    for (const auto& [text, value] : numbers) {
        EXPECT_EQ(readNumber(QString::fromUtf8(text)), value) << text;
    }
    for (const char* text : {"+", "-.", ".e5", "e5", "1e", "1e+", "1e5.", "++1", "1 2", "5\n\n",
                             "5\r\n", "\n", "5\n5", "\u0661"}) {
        EXPECT_FALSE(readNumber(QString::fromUtf8(text)).has_value()) << text;
    }
}

TEST(FieldNumbers, WholeNumbersRoundHalvesToEvenWithin16Bits) {
    EXPECT_EQ(wholeNumber16("450.5"), 450);
    EXPECT_EQ(wholeNumber16("451.5"), 452);
    EXPECT_EQ(wholeNumber16("32767"), 32767);
    EXPECT_EQ(wholeNumber16(-32768.4), -32768);
    // The range applies after rounding: 32767.5 goes to the even 32768, which no longer fits,
    // while -32768.4 above rounds back to -32768.
    EXPECT_FALSE(wholeNumber16("32767.5").has_value());
    EXPECT_FALSE(wholeNumber16("40000").has_value());
    EXPECT_FALSE(wholeNumber16("abc").has_value());
}

TEST(FieldNumbers, DecimalTextHas15SignificantDigitsAndNoExponent) {
    // Digits beyond the fifteenth are rounded off, so 80.40201005025126 ends in 513. Very small
    // and very large values are written out with zeros.
    const std::pair<double, const char*> cases[] = {
        {65 / (1.7 * 1.7), "22.4913494809689"},
        {100.0, "100"},
        {100.2, "100.2"},
        {0.5, "0.5"},
        {-3.25, "-3.25"},
        {0.0, "0"},
        {1e-10, "0.0000000001"},
        {1e15, "1000000000000000"},
        {80.40201005025126, "80.4020100502513"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(decimalText(value), text) << text;
    }
}

TEST(FieldNumbers, FixedTextRoundsHalvesAwayFromZeroOnTheDecimalForm) {
    // The double nearest to 0.15 lies just below it, so rounding the binary value would give 0.1;
    // the decimal form gives 0.2. A negative value that rounds to zero loses its sign, and a carry
    // may add a digit, as in 9.96 to 10.0.
    const std::tuple<double, int, const char*> cases[] = {
        {75.0, 1, "75.0"},     {4.5, 1, "4.5"},
        {2.25, 1, "2.3"},      {0.15, 1, "0.2"},
        {85.75, 1, "85.8"},    {0.04, 1, "0.0"},
        {-2.25, 1, "-2.3"},    {-0.04, 1, "0.0"},
        {9.96, 1, "10.0"},     {99.999, 2, "100.00"},
        {497.56, 2, "497.56"}, {594.677, 2, "594.68"},
        {0.005, 2, "0.01"},    {1234567.891, 2, "1234567.89"},
        {0.0, 2, "0.00"},      {2.5, 0, "3"},
        {-0.4, 0, "0"},        {-9.96, 1, "-10.0"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(fixedText(value, decimals), text) << text;
    }
}

TEST(FieldNumbers, CutDropsEverythingAfterTheFirstDecimal) {
    // Cutting is not rounding: 497.56 keeps 497.5, where one fixed decimal would be 497.6.
    EXPECT_EQ(cutAfterFirstDecimal("497.56"), "497.5");
    EXPECT_EQ(cutAfterFirstDecimal("457.09"), "457.0");
    EXPECT_EQ(cutAfterFirstDecimal("100"), "100");
    EXPECT_EQ(cutAfterFirstDecimal("100."), "100.");
}

}  // namespace
