/*
 * Checks the formula evaluator from both sides: texts that must give a number and texts that must
 * give none. The evaluator returns an optional, so bad syntax, impossible arithmetic and excessive
 * nesting are all reported as an empty result. The first two tests run through tables; the last
 * builds very deep inputs in code.
 */
#include <gtest/gtest.h>

#include "platform/FormulaEval.h"

using platform::FormulaEval;

namespace {

struct Case {
    const char* text;
    double value;
};

TEST(FormulaEval, EvaluatesWithTheFormulaLanguagesPrecedence) {
    const Case cases[] = {
        {"((7.57 * 170) - (5.02 * 75) - (1.76 * 59)) - 309", 497.56},
        {"(454 - 0.87*75 - 0.66*59) * 170 / 100", 594.677},
        {"1 + 2 * 3", 7},
        {"2 * 3 ^ 2", 18},
        {"-2 ^ 2", -4},
        {"2 ^ -1", 0.5},
        {"2 ^ 3 ^ 2", 64},
        {"2 * -3", -6},
        {"2 - -3", 5},
        {"10 - 4 - 3", 3},
        {"12 / 4 / 3", 1},
        {"7 \\ 2", 3},
        {"-7 \\ 2", -3},
        {"7.5 \\ 2", 4},
        {"6.5 \\ 2", 3},
        {"7 Mod 3", 1},
        {"-7 MOD 3", -1},
        {"1 + 7 mod 3 * 2", 2},
        {"10 \\ 3 Mod 2", 1},
        {".5 + 2. + 1E2 + 1.5e-1", 102.65},
        {"  ( 1 )  ", 1},
        {"Sqr(16) + ABS(-2) + int(-1.5) + Fix(-1.5)", 3},
        {"Round(2.5) + Round(3.5) + Round(1.005, 2)", 7.0},
        {"Exp(0) + Log(1) + Sgn(-4) + Sin(0) + Tan(0) + Atn(0)", 0},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = FormulaEval::evaluate(QString::fromUtf8(c.text));
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_NEAR(*value, c.value, 1e-9) << c.text;
    }
}

TEST(FormulaEval, GivesNoValueForWhatItCannotReadOrCompute) {
    const char* texts[] = {
        "",
        "   ",
        "1 +",
        "(1 + 2",
        "1 + 2)",
        "1 2",
        "1.2.3",
        "1E",
        "x + 1",
        "Modulus(4)",
        "A170",
        "Sqr 4",
        "Sqr(4, 2)",
        "1 / 0",
        "1 \\ 0.4",
        "5 Mod 0",
        "Log(0)",
        "Sqr(-1)",
        "(-8) ^ 0.5",
        "10 ^ 400",
        "3000000000 \\ 2",
        "７ + 1",
        "1 ＋ 1",
        "1; 2",
        "CreateObject(1)",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(FormulaEval::evaluate(QString::fromUtf8(text)).has_value()) << text;
    }
}

TEST(FormulaEval, RefusesNestingDeeperThanAnyFormulaNeeds) {
    // The brackets balance, so only their depth can cause the refusal. The limit lies somewhere
    // from 50 levels, accepted below, up to 10000.
    const QString deep = QString(10000, u'(') + "1" + QString(10000, u')');
    EXPECT_FALSE(FormulaEval::evaluate(deep).has_value());
    // A run of leading signs is limited as well, although it contains no brackets.
    const QString signs = QString(10000, u'-') + "1";
    EXPECT_FALSE(FormulaEval::evaluate(signs).has_value());
    const QString fair = QString(50, u'(') + "1" + QString(50, u')');
    EXPECT_EQ(FormulaEval::evaluate(fair), 1.0);
}

}  // namespace
