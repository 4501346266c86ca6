/*
 * Pins the texts that close a lap table: the figures of the laps with their averages, the heading
 * of the averages, the titles and date lines of the graphs, and the minute marks of the walk axis.
 * Two builders supply a filled input, closingThreeLaps for the table and closingPastTests for the
 * titles, and a test changes single fields of its own copy before the call. Optional results
 * matter here: an empty text is a value that is present, which the tests tell apart from no value
 * at all.
 */
#include <gtest/gtest.h>

#include "common/LapClosingTexts.h"

namespace {

using graphs::LapPassInput;
using graphs::LapTitleInput;

// The second lap stays empty between two timed ones, so the number of timed laps (2) and the place
// of the last one (3) differ. The blanks around the second time check that an entry is read in
// spite of them.
LapPassInput closingThreeLaps() {
    LapPassInput in;
    in.entries[0] = QStringLiteral("03分10秒");
    in.entries[2] = QStringLiteral(" 03分20秒 ");
    // The entries of the later laps show a zero time until a test fills them.
    for (int i = 15; i < 30; ++i) {
        in.entries[std::size_t(i)] = QStringLiteral("００分００");
    }
    in.lapLength = QStringLiteral("100");
    return in;
}

TEST(LapClosingPass, TwoLapsAroundAnEmptyOneGiveTheShownTestsTableAndAverages) {
    const graphs::LapPassResult r = graphs::lapPassTable(closingThreeLaps());
    EXPECT_EQ(r.lapSec[0], 190);
    EXPECT_EQ(r.lapSec[1], 0);
    EXPECT_EQ(r.lapSec[2], 200);
    EXPECT_EQ(r.maxSec, 200);
    // The divisor is the place of the last timed lap, not the number of timed laps: (190 + 200) /
    // 3 = 130 s, or 02分10秒. The speeds follow the same rule: (31.6 + 30.0) / 3 = 20.5 and (1.89 +
    // 1.80) / 3 = 1.23.
    EXPECT_EQ(r.averageLapTime, QStringLiteral("平均ラップタイム：02分10秒"));
    EXPECT_EQ(r.averageMmin, QStringLiteral("平均 分速 ：20.5(m)"));
    EXPECT_EQ(r.averageKmh, QStringLiteral("平均 時速 ：1.23(km)"));
    // The empty lap counts as walked here too: 3 laps of 100 m.
    EXPECT_EQ(r.distanceBox, QStringLiteral("300"));
    EXPECT_EQ(r.lengths[0], QStringLiteral("/  100 m"));
    // 100 m in 190 s makes 100 / 190 * 60 = 31.6 m/min, and 100 / 190 * 3.6 = 1.89 km/h.
    EXPECT_EQ(r.mmin[0], QStringLiteral("31.6 m"));
    EXPECT_EQ(r.mmin[2], QStringLiteral("30.0 m"));
    EXPECT_EQ(r.kmh[0], QStringLiteral("1.89 km"));
    EXPECT_EQ(r.kmh[2], QStringLiteral("1.80 km"));
    // Entries 1 and 3 hold no text while 15 and 29 hold a zero time; neither kind may get
    // captions.
    for (int i : {1, 3, 15, 29}) {
        EXPECT_TRUE(r.lengths[std::size_t(i)].isEmpty()) << i;
        EXPECT_TRUE(r.mmin[std::size_t(i)].isEmpty()) << i;
        EXPECT_TRUE(r.kmh[std::size_t(i)].isEmpty()) << i;
    }
}

TEST(LapClosingPass, LapLengthSettingDrivesTheCaptionsAndSpeeds) {
    LapPassInput in;
    in.entries[0] = QStringLiteral("01分00秒");
    in.lapLength = QStringLiteral("50");
    const graphs::LapPassResult r = graphs::lapPassTable(in);
    // The length fills five places after the slash, so 50 has three blanks before it where 100 has
    // two.
    EXPECT_EQ(r.lengths[0], QStringLiteral("/   50 m"));
    EXPECT_EQ(r.mmin[0], QStringLiteral("50.0 m"));
    EXPECT_EQ(r.kmh[0], QStringLiteral("3.00 km"));
    EXPECT_EQ(r.distanceBox, QStringLiteral("50"));
}

TEST(LapClosingPass, WalkingDistanceBoxFollowsTheRecordOrTheLaps) {
    struct Case {
        const char* recorded;
        const char* box;
        const char* remainder;
        std::optional<QString> written;
        bool blanked;
    };
    // A recorded 0.0 or 000 is blanked and, like an empty record, gives way to the laps plus the
    // remainder: 3 * 100 + 25 = 325. A record of 450 wins over the laps. In the last row the box
    // already holds 420, so there is no text to write.
    const Case cases[] = {
        {"0.0", "", "", QStringLiteral("300"), true},
        {"000", "", "25", QStringLiteral("325"), true},
        {"", "", "25", QStringLiteral("325"), false},
        {"450", "", "", QStringLiteral("450"), false},
        {"450", "420", "", std::nullopt, false},
    };
    for (const Case& c : cases) {
        LapPassInput in = closingThreeLaps();
        in.walkDistance = QString::fromUtf8(c.recorded);
        in.distanceBox = QString::fromUtf8(c.box);
        in.walkRemainder = QString::fromUtf8(c.remainder);
        const graphs::LapPassResult r = graphs::lapPassTable(in);
        EXPECT_EQ(r.distanceBox, c.written) << c.recorded << '/' << c.box;
        EXPECT_EQ(r.walkDistanceBlanked, c.blanked) << c.recorded;
    }
}

TEST(LapClosingPass, NoLapOrNoTimeLeavesTheAveragesAndCaptionsEmpty) {
    LapPassInput in;
    in.lapLength = QStringLiteral("100");
    // Letters in place of digits count as zero seconds, so this entry makes no lap and leaves
    // nothing to average.
    in.entries[4] = QStringLiteral("ab分cd秒");
    const graphs::LapPassResult r = graphs::lapPassTable(in);
    EXPECT_EQ(r.maxSec, 0);
    EXPECT_EQ(r.lapSecTotal, 0);
    EXPECT_EQ(r.lapSec[4], 0);
    EXPECT_FALSE(r.averageMmin);
    EXPECT_TRUE(r.lengths[4].isEmpty());

    // No time follows the colon of the lap time text, which marks the missing lap. The speed then
    // shrinks to its bare heading, although 20.5 is passed in.
    const graphs::LapAverageHeading none = graphs::lapAverageHeading(
        QStringLiteral("平均ラップタイム："), QStringLiteral("平均 分速 ：20.5(m)"),
        QStringLiteral("平均 時速 ：1.23(km)"), 1);
    EXPECT_TRUE(none.noLap);
    EXPECT_EQ(none.averageSpeed, QStringLiteral("平均 分速 ："));
}

TEST(LapClosingPass, KmhUnitTakesTheFirstLoopsAverageForBothLines) {
    // The last argument is the speed unit: 0 picks the km/h text, here without its outer blanks,
    // where 1 picks the m/min text.
    const graphs::LapAverageHeading h = graphs::lapAverageHeading(
        QStringLiteral("平均ラップタイム：02分10秒"), QStringLiteral("平均 分速 ：20.5(m)"),
        QStringLiteral(" 平均 時速 ：1.90(km) "), 0);
    EXPECT_FALSE(h.noLap);
    EXPECT_TRUE(h.copyToKmhLine);
    EXPECT_EQ(h.averageSpeed, QStringLiteral("平均 時速 ：1.90(km)"));
}

const QString kClosingHeader = QStringLiteral("検査日 ： 2026年12月01日");

// Date slot 0 is the shown test and slots 1 to 3 are the past ones. The latest past date sits in
// slot 2, so a result that simply took the first or last past slot would fail.
LapTitleInput closingPastTests(int index, int displayMode) {
    LapTitleInput in;
    in.cmpCount = 3;
    in.cmpIndex = index;
    in.displayMode = displayMode;
    in.speedUnit = 1;
    in.histDates[0] = QStringLiteral("2026/12/01");
    in.histDates[1] = QStringLiteral("2025/06/10");
    in.histDates[2] = QStringLiteral("2025/09/01");
    in.histDates[3] = QStringLiteral("2024/12/24");
    in.averageLapTime = QStringLiteral("平均ラップタイム：02分10秒");
    in.averageSpeed = QStringLiteral("平均 分速 ：20.5(m)");
    in.shownDateLine = QStringLiteral(" ") + kClosingHeader;
    return in;
}

TEST(LapClosingTitles, WithoutPastTestsTheTitleFollowsTheDisplay) {
    struct Case {
        int dual;
        int mode;
        int unit;
        const char* title;
    };
    // The dual setting overrides the mode: rows two and three differ in mode, yet both name lap
    // time and speed. The unit only chooses between 分速 and 時速.
    const Case cases[] = {{0, 1, 1, "ラップタイム推移グラフ"},
                          {1, 0, 1, "ラップタイム・分速 推移グラフ"},
                          {1, 1, 0, "ラップタイム・時速 推移グラフ"},
                          {0, 0, 1, "分速・歩行推移グラフ"},
                          {0, 0, 0, "時速・歩行推移グラフ"}};
    for (const Case& c : cases) {
        LapTitleInput in = closingPastTests(0, c.mode);
        in.cmpCount = 0;
        in.dual = c.dual;
        in.speedUnit = c.unit;
        EXPECT_EQ(graphs::lapTitleTexts(in).title, QString::fromUtf8(c.title));
    }
}

TEST(LapClosingTitles, WithoutPastTestsTheAveragesMoveToTheirCopiesUnderTheShownDate) {
    const graphs::LapTitleTexts t = graphs::lapTitleTexts([] {
        LapTitleInput in = closingPastTests(0, 1);
        in.cmpCount = 0;
        return in;
    }());
    // An optional without a value would not equal QString(), so these lines demand texts that are
    // present but empty.
    EXPECT_EQ(t.refHeading, QString());
    EXPECT_EQ(t.cmpNumber, QString());
    EXPECT_EQ(t.cmpDate, QString());
    EXPECT_EQ(t.refDate, QStringLiteral("検査日 ： 2026年12月01日 ( REF データ )"));
    EXPECT_EQ(t.keptLapTime, QStringLiteral("平均ラップタイム：02分10秒"));
    EXPECT_EQ(t.keptSpeed, QStringLiteral("平均 分速 ：20.5(m)"));
    EXPECT_TRUE(t.clearAverages);
    // With index 0 the second date is the shown test's own. The leading blank of the shown date
    // line is dropped.
    EXPECT_EQ(t.dateLine, kClosingHeader + QStringLiteral(" - 2026年12月01日"));
}

TEST(LapClosingTitles, MarkedPastTestNamesItsNumberAndDate) {
    const graphs::LapTitleTexts t = graphs::lapTitleTexts(closingPastTests(2, 1));
    // The 2 is the marked slot and the 4 is cmpCount + 1, as the shown test is counted too. The
    // No_ label starts from one, so slot 2 becomes No_3.
    EXPECT_EQ(t.title, QStringLiteral("ラップタイム推移グラフ ( 2 / 4 )"));
    EXPECT_EQ(t.cmpIndex, 2);
    EXPECT_EQ(t.refHeading, QStringLiteral(" REF ："));
    EXPECT_EQ(t.cmpNumber, QStringLiteral("No_3 ："));
    EXPECT_EQ(t.cmpDate, QStringLiteral("検査日 ： 2025年09月01日 ( No_3 選択データ)"));
    EXPECT_EQ(t.refDate, QStringLiteral("検査日 ： 2026年12月01日 ( REF データ )"));
    EXPECT_FALSE(t.keptLapTime);
    EXPECT_FALSE(t.clearAverages);
    EXPECT_EQ(t.dateLine, kClosingHeader + QStringLiteral(" - 2025年09月01日"));
}

TEST(LapClosingTitles, NoneMarkedInTheSpeedDisplayTurnsToTheShownTest) {
    // Index 11 means that no test is marked. The speed display falls back to slot 0, so the No_1
    // line and the REF line carry the same date.
    const graphs::LapTitleTexts t = graphs::lapTitleTexts(closingPastTests(11, 0));
    EXPECT_EQ(t.cmpIndex, 0);
    EXPECT_EQ(t.title, QStringLiteral("分速・歩行推移グラフ ( 0 / 4 )"));
    EXPECT_EQ(t.cmpNumber, QStringLiteral("No_1 ："));
    EXPECT_EQ(t.cmpDate, QStringLiteral("検査日 ： 2026年12月01日 ( No_1 選択データ)"));
    EXPECT_EQ(t.refDate, QStringLiteral("検査日 ： 2026年12月01日 ( REF データ )"));
    EXPECT_EQ(t.keptSpeed, QStringLiteral("平均 分速 ：20.5(m)"));
}

TEST(LapClosingTitles, NoneMarkedInTheLapDisplaySpansToTheLatestPastTestByRefMode) {
    LapTitleInput all = closingPastTests(11, 1);
    const graphs::LapTitleTexts t = graphs::lapTitleTexts(all);
    EXPECT_EQ(t.title, QStringLiteral("ラップタイム推移グラフ ( 0 / 4 )"));
    // Unlike the speed display, the lap display keeps 11 as the index, while the title still shows
    // 0.
    EXPECT_EQ(t.cmpIndex, 11);
    EXPECT_EQ(t.cmpNumber, QString());
    EXPECT_EQ(t.cmpDate, QString());
    EXPECT_FALSE(t.refHeading);
    EXPECT_FALSE(t.refDate);
    EXPECT_TRUE(t.clearAverages);
    EXPECT_EQ(t.dateLine, kClosingHeader + QStringLiteral(" ～ 2025年09月01日"));

    // With refMode 1 the span is left off and only the header remains.
    LapTitleInput each = all;
    each.refMode = 1;
    EXPECT_EQ(graphs::lapTitleTexts(each).dateLine, kClosingHeader);
}

TEST(LapClosingMinutes, OneTickAndCaptionPerWalkMinute) {
    const std::vector<double> six = graphs::lapMinuteTickXs(6);
    ASSERT_EQ(six.size(), 7u);
    // Six minutes need seven ticks, as both ends are marked. They spread over 1400 units from 20,
    // so the second lies at 20 + 1400 / 6 = 253.33.
    EXPECT_DOUBLE_EQ(six[0], 20);
    EXPECT_NEAR(six[1], 253.33, 0.01);
    EXPECT_DOUBLE_EQ(six[6], 1420);
    const std::vector<graphs::LapMinuteCaption> sixCaptions = graphs::lapMinuteCaptions(6);
    ASSERT_EQ(sixCaptions.size(), 7u);
    // The captions use another scale that starts at 0: 960 / 6 = 160 per minute.
    EXPECT_DOUBLE_EQ(sixCaptions[1].x, 160);
    EXPECT_DOUBLE_EQ(sixCaptions[6].x, 960);
    EXPECT_EQ(sixCaptions[0].text, QStringLiteral(" 0"));

    const std::vector<graphs::LapMinuteCaption> twelve = graphs::lapMinuteCaptions(12);
    ASSERT_EQ(twelve.size(), 13u);
    EXPECT_EQ(twelve[9].text, QStringLiteral(" 9"));
    EXPECT_EQ(twelve[12].text, QStringLiteral("12"));

    // A walk of zero minutes still gives its starting mark, so the spacing must not depend on
    // dividing by the minutes.
    ASSERT_EQ(graphs::lapMinuteTickXs(0), std::vector<double>{20});
    ASSERT_EQ(graphs::lapMinuteCaptions(0).size(), 1u);
    EXPECT_DOUBLE_EQ(graphs::lapMinuteCaptions(0)[0].x, 0);
}

}  // namespace
