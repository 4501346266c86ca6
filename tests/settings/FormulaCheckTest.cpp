/*
 * Pins down how a formula text is worked out for the sample patient, how the men's and women's
 * formulas become a pair of message lines, and which typed keys the formula box accepts. The tests
 * call plain functions with no window, and they share no state, so they can run in any order.
 * Results and messages are compared as exact text, blanks included.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "settings/FormulaCheck.h"

namespace {

using settings::formula::checkLines;
using settings::formula::kExampleFemale;
using settings::formula::kExampleMale;
using settings::formula::sampleResult;
using settings::formula::typedIntoFormula;

// Sample patient: 170 cm, 75 years, 59 kg.
TEST(FormulaCheck, SampleResultsAreCutAfterTheFirstDecimal) {
    // The letters a, b and c take height, age and weight in either case: A + B + C is 170 + 75 +
    // 59 = 304. Further digits are dropped, not rounded, so 200 ÷ 3 gives 66.6. A whole result has
    // no decimal point, yet 457.09 keeps its zero as 457.0.
    const struct {
        QString formula;
        // Holds no value when the formula cannot be worked out, which differs from a result of 0.
        std::optional<QString> result;
    } cases[] = {
        {kExampleMale, QStringLiteral("497.5")},    // 497.56
        {kExampleFemale, QStringLiteral("457.0")},  // 457.09
        {QStringLiteral("100 ÷ 3"), QStringLiteral("33.3")},
        {QStringLiteral("200 ÷ 3"), QStringLiteral("66.6")},
        {QStringLiteral("2 × a"), QStringLiteral("340")},
        {QStringLiteral(" A + B + C "), QStringLiteral("304")},
        {QStringLiteral("b - a"), QStringLiteral("-95")},
        {QStringLiteral("500"), QStringLiteral("500")},
        {QStringLiteral("1 ÷ 0"), std::nullopt},
        {QStringLiteral("Abs(a)"), std::nullopt},
        {QStringLiteral("(a"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sampleResult(c.formula), c.result) << c.formula.toStdString();
    }
}

TEST(FormulaCheck, ResultLinesComeBeforeErrorLines) {
    const QString menRight =
        QStringLiteral("男性の計算式は正しく計算されました。[ 結果 = 340 m  ] ");
    const QString womenRight =
        QStringLiteral("女性の計算式は正しく計算されました。[ 結果 = 500 m  ] ");
    const QString menWrong = QStringLiteral("[　男性の 計算式に誤りがあります。 ] ");
    const QString womenWrong = QStringLiteral("[　女性の 計算式に誤りがあります。 ] ");
    const QString men = QStringLiteral("2 × a");
    const QString women = QStringLiteral("500");
    const QString bad = QString();
    const struct {
        QString male;
        QString female;
        std::array<QString, 2> lines;
    } cases[] = {
        {men, women, {menRight, womenRight}},
        {bad, bad, {menWrong, womenWrong}},
        {men, bad, {menRight, womenWrong}},
        {bad, women, {womenRight, menWrong}},
    };
    // The last case shows the sorting: with the men's formula wrong, the women's result moves up
    // to the first line.
    for (const auto& c : cases) {
        EXPECT_EQ(checkLines(c.male, c.female), c.lines)
            << c.male.toStdString() << " / " << c.female.toStdString();
    }
}

TEST(FormulaCheck, TypingLetsOnlyNumbersBlanksAndBackspaceThrough) {
    for (const int key : {int('0'), int('5'), int('9'), int('.'), int(' '), 8}) {
        EXPECT_TRUE(typedIntoFormula(key)) << key;
    }
    // Letters and operators are refused as keystrokes although a formula text may contain them,
    // and so are Enter (13) and the × sign (0x00D7).
    for (const int key : {int('a'), int('A'), int('c'), int('*'), int('/'), int('+'), int('-'),
                          int('('), int(')'), int(','), 13, 0x00D7}) {
        EXPECT_FALSE(typedIntoFormula(key)) << key;
    }
}

}  // namespace
