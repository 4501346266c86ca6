/*
 * Checks the rules by which windows are sized, placed and titled on a screen measured in twips. A
 * rule is looked up by window name; its height is worked out first, since the width can depend on
 * it and the left and top positions use the sizes already found. The switch between the two modes
 * is checked apart from the rules.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "common/ScreenModes.h"

using namespace shell::screen;

namespace {
// A screen of 1920 x 1080 pixels at 15 twips a pixel.
constexpr int kSW = 1920 * 15;
constexpr int kSH = 1080 * 15;
}  // namespace

TEST(ScreenModes, WindowsAreHandledInTheirOrder) {
    QStringList order;
    for (const Rule& r : rules()) {
        order << r.window;
    }
    // The comparison is ordered, so a rule added, dropped or moved fails here.
    EXPECT_EQ(order, QStringList({"Form2", "Form22", "form5", "Form11", "Form10", "Form1", "Form12",
                                  "Form14", "Form15", "Form20", "Form7", "Form9", "Form3"}));
}

TEST(ScreenModes, MaximumDisplayOnAFullHdScreen) {
    const Rule& main = *ruleOf("Form2");
    const int h = heightFor(main, kSH);
    const int w = widthFor(main, kSW, kSH, h);
    // 1036.8 x 1900.8 pixels before the window system rounds them.
    EXPECT_DOUBLE_EQ(h / 15.0, 1036.8);
    EXPECT_DOUBLE_EQ(w / 15.0, 1900.8);
    EXPECT_EQ(leftFor(main, kSW, w), (kSW - w) / 2);
    EXPECT_EQ(topFor(main, kSH, h), (kSH - h) / 2);

    // The parameter window takes its width from the height it has just taken.
    const Rule& params = *ruleOf("Form10");
    const int ph = heightFor(params, kSH);
    // 0.7 of 1080 pixels is 756, and 1.75 times that height is 1323.
    EXPECT_EQ(ph / 15, 756);
    EXPECT_EQ(widthFor(params, kSW, kSH, ph) / 15, 1323);
}

TEST(ScreenModes, HelpWindowStandsAtTheBottomNearTheLeftEdge) {
    const Rule& help = *ruleOf("Form3");
    const int h = heightFor(help, kSH);
    // The height of 99999 must not matter here: the width comes from the screen height alone, 0.7
    // * 1.7 * 16200 = 19278 twips.
    const int w = widthFor(help, kSW, kSH, 99999);
    EXPECT_EQ(w, qRound(0.7 * 1.7 * kSH));
    EXPECT_EQ(leftFor(help, kSW, w), (kSW - w) / 50);
    EXPECT_EQ(topFor(help, kSH, h), kSH - h);
}

TEST(ScreenModes, TitlesOfBothModes) {
    EXPECT_EQ(ruleOf("Form11")->maximumTitle, "");
    EXPECT_EQ(ruleOf("Form11")->standardTitle, "  ");
    EXPECT_EQ(ruleOf("Form2")->maximumTitle, "");
    EXPECT_EQ(ruleOf("Form2")->standardTitle, "ペディオン");
    EXPECT_EQ(ruleOf("Form9")->maximumTitle, "検査前患者情報  登録・選択");
    // A name without a rule gives a null pointer.
    EXPECT_EQ(ruleOf("Form99"), nullptr);
}

TEST(ScreenModes, ASwitchTurnsZeroToOneAndAnythingElseToZero) {
    EXPECT_EQ(switched(0), 1);
    EXPECT_EQ(switched(1), 0);
    EXPECT_EQ(switched(7), 0);
}
