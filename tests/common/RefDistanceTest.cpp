/*
 * Checks the predicted walking distance and the share of it that was reached. canPredict tells
 * whether the settings and patient allow a prediction, predict gives the distance or nothing,
 * shownDistance turns it into text, and achievement works from that text instead of the exact
 * number. The two helpers below give a valid patient and valid settings, and most tests spoil one
 * value of them at a time.
 */
#include <gtest/gtest.h>

#include "common/RefDistance.h"

using namespace mainwindow::refdist;

namespace {

// The order here is height, weight, age, while the letters in the formulas stand for height (a),
// age (b) and weight (c).
Patient patient(bool male = true) {
    return {"170", "59", "75", male};
}

// The two texts are used by the User formula. They are written in small and capital letters on
// purpose of coverage: both are replaced.
Settings sixMinutes(int formula) {
    Settings s;
    s.formula = formula;
    s.showRefDistance = 1;
    s.walkMinutes = "6";
    s.maleFormula = QStringLiteral("((7.57 × a) - (5.02 × b) - (1.76 × c)) - 309");
    s.femaleFormula = QStringLiteral("(2.11 × A) - (2.29 × C) - (5.78 × B) + 667");
    return s;
}

TEST(RefDistance, WorkedValuesOfTheThreeFormulas) {
    struct Case {
        int formula;
        bool male;
        const char* shown;
        const char* achievement;
    };
    // Results are cut to one decimal, not rounded. For the man, 7.57 × 170 - 5.02 × 75 - 1.76 × 59
    // - 309 = 497.56 is shown as 497.5, and 400 m of 594.6 m is 67.27 %, given as 67.2. ByHeight
    // gives both sexes the same distance.
    const Case cases[] = {
        {BySex, true, "497.5", "80.4"},    {BySex, false, "457.0", "87.5"},
        {ByHeight, true, "594.6", "67.2"}, {ByHeight, false, "594.6", "67.2"},
        {User, true, "497.5", "80.4"},     {User, false, "457.0", "87.5"},
    };
    for (const Case& c : cases) {
        const std::optional<double> p = predict(patient(c.male), sixMinutes(c.formula));
        ASSERT_TRUE(p.has_value()) << c.formula << c.male;
        const QString shown = shownDistance(*p);
        EXPECT_EQ(shown, c.shown) << c.formula << c.male;
        EXPECT_EQ(achievement("400", shown, c.formula), c.achievement) << c.formula << c.male;
    }
}

TEST(RefDistance, PredictionNeedsASixMinuteWalkTheDisplayAndAllThreeValues) {
    EXPECT_TRUE(canPredict(patient(), sixMinutes(BySex)));
    Settings sixAndBlank = sixMinutes(BySex);
    // A trailing blank is allowed, but otherwise the minutes are compared as text, so "06" and
    // "6.0" do not count as six.
    sixAndBlank.walkMinutes = "6 ";
    EXPECT_TRUE(canPredict(patient(), sixAndBlank));
    for (const char* minutes : {"06", "6.0", "3", ""}) {
        Settings s = sixMinutes(BySex);
        s.walkMinutes = minutes;
        EXPECT_FALSE(canPredict(patient(), s)) << minutes;
    }
    Settings off = sixMinutes(BySex);
    off.showRefDistance = 0;
    EXPECT_FALSE(canPredict(patient(), off));
    for (int missing = 0; missing < 3; ++missing) {
        // The conditional yields the field itself, so the assignment blanks one value of this
        // round's fresh patient. Blanks alone count as missing.
        Patient p = patient();
        (missing == 0 ? p.height : missing == 1 ? p.weight : p.age) = "  ";
        EXPECT_FALSE(canPredict(p, sixMinutes(BySex))) << missing;
    }
    EXPECT_TRUE(knownFormula(2));
    EXPECT_FALSE(knownFormula(3));
    EXPECT_FALSE(knownFormula(-1));
}

TEST(RefDistance, UserFormulaTakesTheValuesWhereverItsLettersStand) {
    EXPECT_EQ(userFormulaText(" (7.57 × a) ÷ B + C ", patient()), "(7.57 * 170) / 75 + 59");
    // A function whose name holds one of the letters is broken by the replacement.
    EXPECT_EQ(userFormulaText("Abs(a)", patient()), "17075s(170)");
    // The broken text gives no prediction at all instead of a wrong number.
    Settings broken = sixMinutes(User);
    broken.maleFormula = "Abs(a - 300)";
    EXPECT_FALSE(predict(patient(), broken).has_value());
    // "Sqr" holds none of the three letters, so it survives the replacement and works as a square
    // root: √170 × 10 = 130.384.
    Settings sqr = sixMinutes(User);
    sqr.maleFormula = "Sqr(a) * 10";
    EXPECT_NEAR(*predict(patient(), sqr), 130.384, 1e-3);
    // Full-width signs are not replaced and give no value.
    Settings fullWidth = sixMinutes(User);
    fullWidth.maleFormula = QStringLiteral("a ＋ 100");
    EXPECT_FALSE(predict(patient(), fullWidth).has_value());
}

TEST(RefDistance, NoPredictionFromAValueThatIsNoNumber) {
    // One unreadable value stops every one of the three formulas.
    Patient p = patient();
    p.age = "7x";
    for (const int formula : {BySex, ByHeight, User}) {
        EXPECT_FALSE(predict(p, sixMinutes(formula)).has_value()) << formula;
    }
}

TEST(RefDistance, AchievementIsCutAndNeedsAPredictionAndANumber) {
    EXPECT_EQ(achievement("400", "400.0", BySex), "100");
    // 402.3 of 500.0 is 80.46 %, cut to 80.4. A whole result, as in the check above, is written
    // without a decimal.
    EXPECT_EQ(achievement("402.3", "500.0", BySex), "80.4");
    // A reference of zero gives an empty text, so nothing is divided by it.
    EXPECT_EQ(achievement("400", "0.0", BySex), "");
    EXPECT_EQ(achievement("4o0", "500.0", BySex), "");
    // Formula Ⅰ counts the distance as a whole number, halves to even.
    EXPECT_EQ(achievement("452.5", "452.0", ByHeight), "100");
    // 453.5 goes up to the even 454, just as 452.5 goes down to 452, and both give 100. BySex
    // keeps the half: 452.5 of 452.0 is 100.1.
    EXPECT_EQ(achievement("453.5", "454.0", ByHeight), "100");
    EXPECT_EQ(achievement("452.5", "452.0", BySex), "100.1");
    // The size matters only to ByHeight, which gives no text for 40000; BySex works it out as
    // 8000.
    EXPECT_EQ(achievement("40000", "500.0", ByHeight), "");
    EXPECT_EQ(achievement("40000", "500.0", BySex), "8000");
}

}  // namespace
