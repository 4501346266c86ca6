/*
 * Checks three rules of the sub-tabs as plain functions, with no window: which captions hide a
 * page, which note goes with a baseline method, and how many samples a protocol covers.
 */
#include "mainwindow/SubTabRules.h"

#include <gtest/gtest.h>

namespace {

using mainwindow::baselineMethodCaption;
using mainwindow::phaseSamples;
using mainwindow::tabCaptionHidden;

// An empty caption hides the page like a blank one, but a full-width blank counts as text.
TEST(SubTabRules, OnlyAPageOfHalfWidthBlanksIsHidden) {
    EXPECT_TRUE(tabCaptionHidden(QString(28, QLatin1Char(' '))));
    EXPECT_TRUE(tabCaptionHidden(QString()));
    EXPECT_FALSE(tabCaptionHidden(QStringLiteral("      ボルグ値     ")));
    EXPECT_FALSE(tabCaptionHidden(QStringLiteral("　")));
}

// Methods outside 0 to 2 give no note, which the conversion to false tells apart.
TEST(SubTabRules, BaselineNoteByMethod) {
    EXPECT_EQ(baselineMethodCaption(0), QStringLiteral("[ 歩行開始前1分間平均値 ]"));
    EXPECT_EQ(baselineMethodCaption(1), QStringLiteral("[ 平均値 ]"));
    EXPECT_EQ(baselineMethodCaption(2), QStringLiteral("[ SpO2のMax値 PRのMin値 ]"));
    EXPECT_FALSE(baselineMethodCaption(3));
    EXPECT_FALSE(baselineMethodCaption(-1));
}

// 3 + 6 + 3 minutes are 720 seconds: 720 samples at 1 second, 180 at 4. Rounding happens once, on
// the sum; rounding each phase would give 27 instead of 26 at 7 seconds.
TEST(SubTabRules, PhaseSamplesSumTheQuotientsAndRoundHalvesToEven) {
    const struct {
        const char* pre;
        const char* walk;
        const char* post;
        int interval;
        int samples;
    } cases[] = {
        {"3", "6", "3", 1, 720},
        {"3", "6", "3", 4, 180},
        // 1 minute at 7 s: 8.571... three times gives 25.71... -> 26.
        {"1", "1", "1", 7, 26},
        // 1 minute at 16 s is 3.75 a phase; 11.25 -> 11.
        {"1", "1", "1", 16, 11},
        // Halves: 2.5 -> 2 and 3.5 -> 4.
        {"0", "1", "0", 24, 2},
        {"0", "7", "0", 120, 4},
        // A minute text that is no number counts nothing; blanks around a number are read.
        {" 3 ", "x", "", 1, 180},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(phaseSamples(c.pre, c.walk, c.post, c.interval), c.samples)
            << c.pre << "/" << c.walk << "/" << c.post << " at " << c.interval;
    }
}

}  // namespace
