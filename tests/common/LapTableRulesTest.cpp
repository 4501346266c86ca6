/*
 * Checks the rules behind the lap table and its graphs: the step of the time axis, the reading of
 * entries and captions, the average lap time, and the choice of graph sections. The axis functions
 * are tested as a chain, in which the longest lap gives a step, the step gives ten captions, and
 * the top caption is read back into seconds. Most of the other checks feed a text or a few
 * settings to one function.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/LapTableRules.h"
#include "graphs/LapSectionPick.h"

namespace {

// In these rows seconds is ten times stepNo, and top is the caption nine steps up.
struct LapAxisCase {
    int longest;
    int stepNo;
    int seconds;
    const char* top;
};

// The ladder of the step buttons up to 540 s, and past it the series goes on so that the
// longest lap still fits, with every minute digit in the captions.
TEST(LapTableRules, AxisStepHoldsTheLongestLap) {
    // Nine steps must reach the longest lap: 90 s fits 9 * 10 exactly, while 91 s needs 20 s steps
    // and a top of 3:00. For 5999 s, 66 * 90 = 5940 is too short, so step 67 gives 9 * 670 = 6030
    // s, or 100:30.
    const LapAxisCase cases[] = {
        {0, 1, 10, "1:30"},    {90, 1, 10, "1:30"},   {91, 2, 20, "3:00"},
        {270, 3, 30, "4:30"},  {451, 6, 60, "9:00"},  {540, 6, 60, "9:00"},
        {541, 7, 70, "10:30"}, {631, 8, 80, "12:00"}, {5999, 67, 670, "100:30"},
    };
    for (const LapAxisCase& c : cases) {
        const std::optional<graphs::LapAxisStep> step = graphs::lapAxisStepFor(c.longest);
        // The step is dereferenced below, so the test has to stop here if there is none.
        ASSERT_TRUE(step) << c.longest;
        EXPECT_EQ(step->stepNo, c.stepNo) << c.longest;
        EXPECT_EQ(step->seconds, c.seconds) << c.longest;
        const QStringList captions = graphs::lapAxisTickCaptions(step->seconds);
        ASSERT_EQ(captions.size(), 10);
        EXPECT_EQ(captions.front(), "0:00");
        EXPECT_EQ(captions.back(), c.top) << c.longest;
        EXPECT_EQ(graphs::lapAxisCaptionSeconds(captions.back()), 9 * c.seconds) << c.longest;
        EXPECT_GE(9 * step->seconds, c.longest);
    }
    EXPECT_FALSE(graphs::lapAxisStepFor(-1));
    // The last three of the ten captions: 7 * 70 = 490 s is 8:10, then 560 s and 630 s.
    EXPECT_EQ(graphs::lapAxisTickCaptions(70).mid(7).join(u' '), "8:10 9:20 10:30");
    EXPECT_FALSE(graphs::lapAxisCaptionSeconds(QString()));
}

TEST(LapTableRules, EntriesAndCaptions) {
    for (const char* empty : {"", "00分00秒", "００分００"}) {
        EXPECT_TRUE(graphs::lapEntryEmpty(QString::fromUtf8(empty))) << empty;
    }
    EXPECT_FALSE(graphs::lapEntryEmpty(QStringLiteral("00分01秒")));
    EXPECT_EQ(graphs::lapEntrySeconds(QStringLiteral("05分30秒")), 330);
    EXPECT_EQ(graphs::lapEntrySeconds(QStringLiteral("99分59秒")), 5999);
    // No time in the text counts as a zero lap, never as a negative one.
    EXPECT_EQ(graphs::lapEntrySeconds(QStringLiteral("ab分cd秒")), 0);

    EXPECT_EQ(graphs::lapCaptionLength(QStringLiteral("/  100 m")), 100);
    EXPECT_EQ(graphs::lapCaptionLength(QStringLiteral("/ 1000 m")), 1000);
    EXPECT_FALSE(graphs::lapCaptionLength(QStringLiteral("/    m")));

    for (const char* zero : {"0", ".", ".0", "0.", "0.0", ".00", "0.00", "00", "000", "0000"}) {
        EXPECT_TRUE(graphs::walkDistanceZeroText(QString::fromUtf8(zero))) << zero;
    }
    // An empty text is not a zero, and neither are five zeros, although four are.
    for (const char* walked : {"", "0.5", "300", "00000"}) {
        EXPECT_FALSE(graphs::walkDistanceZeroText(QString::fromUtf8(walked))) << walked;
    }
}

// The average divides by the lap's position and rounds halves to even.
TEST(LapTableRules, AverageLapTime) {
    EXPECT_EQ(graphs::averageLapTimeText(390, 3), "平均ラップタイム：02分10秒");
    // 5 / 2 = 2.5 goes down to 2 and 7 / 2 = 3.5 goes up to 4.
    EXPECT_EQ(graphs::averageLapTimeText(5, 2), "平均ラップタイム：00分02秒");
    EXPECT_EQ(graphs::averageLapTimeText(7, 2), "平均ラップタイム：00分04秒");
}

struct LapPickCase {
    int dual;
    int mode;
    int cmp;
    bool time;
    bool speedOff;
    bool speed;
    bool compare;
};

TEST(LapTableRules, GraphSectionsBySettings) {
    // Past tests (cmp above 0) replace the speed graph with the comparison in each display. The
    // speed controls are off only for lap time alone, with dual 0 and mode 1.
    const LapPickCase cases[] = {
        {1, 0, 0, true, false, true, false},  {1, 1, 3, true, false, false, true},
        {0, 1, 0, true, true, false, false},  {0, 1, 2, true, true, false, true},
        {0, 0, 0, false, false, true, false}, {0, 0, 4, false, false, false, true},
    };
    for (const LapPickCase& c : cases) {
        const graphs::LapSectionPick pick = graphs::lapSectionPick(c.dual, c.mode, c.cmp);
        const auto where = testing::Message() << c.dual << c.mode << c.cmp;
        EXPECT_EQ(pick.timeGraph, c.time) << where;
        EXPECT_EQ(pick.speedControlsOff, c.speedOff) << where;
        EXPECT_EQ(pick.speedGraph, c.speed) << where;
        EXPECT_EQ(pick.compareGraphs, c.compare) << where;
    }
}

}  // namespace
