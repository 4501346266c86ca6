/*
 * Checks how reports::patientListCells turns the strings of a PatientListSource into list cells,
 * with a value, a previous and a standard column addressed by row number. Rows 0 to 3 come from
 * the distance table, 4 and 5 from the rests, 6 to 9 pair a maximum with a minimum, and 12 to 15
 * take the grades and blood pressures. Each test starts from pageListSource and sets the figures
 * it needs. Several then change the same source and call again, so later expectations rest on what
 * earlier steps left in it.
 */
#include <gtest/gtest.h>

#include "reports/PatientReportList.h"

namespace {

// The expected cell when there is no figure. It differs from the source's own marks ("___",
// "_________", "---"), so a mark copied through unchanged fails the comparison.
const QString pageListBlank = QStringLiteral("______________");

// A shown test with a previous one compared: every figure is missing until a case sets it.
reports::PatientListSource pageListSource() {
    reports::PatientListSource s;
    for (auto& row : s.distance) {
        row.fill(QStringLiteral("___"));
    }
    // Column 0 is the test date; row 0 is the shown test, row 1 the previous one.
    s.distance[0][0] = QStringLiteral("2020/05/01");
    s.distance[1][0] = QStringLiteral("2020/04/01");
    s.restStart.fill(QStringLiteral("_________"));
    s.restLength.fill(QStringLiteral("_________"));
    for (auto& row : s.results) {
        row.fill(QStringLiteral("---"));
    }
    // Both must be nonzero for the previous distance cells to be filled.
    s.cmpCount = 1;
    s.walkGraphMade = 1;
    return s;
}

}  // namespace

TEST(PageList, RestsCountAndTotalTheirLengths) {
    auto s = pageListSource();
    s.restStart[0] = QStringLiteral("( 02:10 )");
    s.restLength[0] = QStringLiteral("02分20秒");
    s.restStart[1] = QStringLiteral("( 04:00 )");
    s.restLength[1] = QStringLiteral("01分05秒");
    s.cmpRestStart[0] = QStringLiteral("( 01:00 )");
    s.cmpRestLength[0] = QStringLiteral("59分59秒");
    s.cmpRestStart[1] = QStringLiteral("( 03:00 )");
    s.cmpRestLength[1] = QStringLiteral("02分06秒");

    auto c = reports::patientListCells(s);
    EXPECT_EQ(c.value[4], " 2");
    // 2 min 20 s and 1 min 5 s make 205 s, "03:25".
    EXPECT_EQ(c.value[5], "03:25");
    EXPECT_EQ(c.previous[4], " 2");
    // 1 h 2 min 5 s: the hours are dropped.
    EXPECT_EQ(c.previous[5], "02:05");

    // No rests: a count of 0 and a zero total.
    auto none = pageListSource();
    c = reports::patientListCells(none);
    EXPECT_EQ(c.value[4], " 0");
    EXPECT_EQ(c.value[5], "00:00");

    // No previous date: the previous rests are blank; rest timing off blanks both columns.
    s.distance[1][0] = QStringLiteral("________________");
    c = reports::patientListCells(s);
    EXPECT_EQ(c.previous[4], pageListBlank);
    EXPECT_EQ(c.previous[5], pageListBlank);
    // The two rests are still in the source, so the blanks come from this switch alone.
    s.restTimingOff = 1;
    c = reports::patientListCells(s);
    EXPECT_EQ(c.value[4], pageListBlank);
    EXPECT_EQ(c.value[5], pageListBlank);
}

TEST(PageList, MaximaAndMinimaOverThePhases) {
    auto s = pageListSource();
    s.results[0] = {"97", "98", "96"};
    s.results[1] = {"95", "89", "93"};
    // The maximum needs a comparison by number: as text, "80" would rank above "120".
    s.results[2] = {"80", "---", "120"};
    s.results[3] = {"70", "---", "---"};
    // Keys 49, 57 and 65 give the maximum, 99; keys 50, 58 and 67 give the minimum, 88.
    s.previousResults = {{49, "96"}, {57, "99"}, {65, "97"}, {50, "94"}, {58, "88"}, {67, "90"}};

    const auto c = reports::patientListCells(s);
    EXPECT_EQ(c.value[6], " 98/ 89");
    EXPECT_EQ(c.previous[6], " 99/ 88");
    // A figure that is no number is passed over.
    EXPECT_EQ(c.value[7], " 120/ 70");
    // Nothing but "---": the pulse-rate previous cell stays blank.
    EXPECT_EQ(c.previous[7], pageListBlank);
}

// Borg scores keep their half points on both the 10-point and the 20-point scale, and a minimum
// above 10 on the 20-point scale is found.
TEST(PageList, BorgRowsKeepHalfPointsOnBothScales) {
    struct Case {
        std::array<QString, 3> maxima, minima;
        const char* pair;
    };
    // A score of 0 is a figure and prints; only a row with no number at all turns blank.
    const Case cases[] = {
        {{"0.5", "2.5", "3.5"}, {"0.5", "1.5", "2.5"}, " 3.5/ 0.5"},
        {{"0", "0", "0"}, {"0", "0", "0"}, " 0/ 0"},
        {{"13", "15.5", "17"}, {"12", "11.5", "14"}, " 17/ 11.5"},
        {{"20", "---", "19"}, {"19", "---", "---"}, " 20/ 19"},
        {{"---", "---", "---"}, {"---", "---", "---"}, "______________"},
    };
    for (const Case& k : cases) {
        auto s = pageListSource();
        s.results[4] = k.maxima;
        s.results[5] = k.minima;
        s.results[6] = k.maxima;
        s.results[7] = k.minima;
        const auto c = reports::patientListCells(s);
        EXPECT_EQ(c.value[8], k.pair) << k.pair;
        EXPECT_EQ(c.value[9], k.pair) << k.pair;
    }
    auto s = pageListSource();
    s.results[4] = cases[0].maxima;
    s.results[5] = cases[0].minima;
    // The scores would give " 3.5/ 0.5"; the mode blanks row 8 in spite of them.
    s.borgChestMode = 1;
    EXPECT_EQ(reports::patientListCells(s).value[8], pageListBlank);
}

TEST(PageList, DistanceRowsAndStandardSpeeds) {
    auto s = pageListSource();
    // The figures agree with each other: 420 m in 6 minutes is 70 m/min, and 70 x 0.06 is 4.2
    // km/h.
    s.distance[0] = {"2020/05/01", "420", "450±50", "93", "70", "4.2"};
    s.stdMminMale = QStringLiteral(" 80");
    s.stdMminFemale = QStringLiteral("75");
    s.stdKmhMale = QStringLiteral("4.8");
    s.stdKmhFemale = QStringLiteral("4.5");

    s.sex = QStringLiteral("男性");
    auto c = reports::patientListCells(s);
    EXPECT_EQ(c.value[0], "420");
    EXPECT_EQ(c.previous[0], pageListBlank);
    EXPECT_EQ(c.standard[0], "450±50");
    EXPECT_EQ(c.standard[1], pageListBlank);
    EXPECT_EQ(c.standard[2], " 80");
    EXPECT_EQ(c.standard[3], "4.8");

    // An empty sex takes the female standards.
    s.sex = QString();
    c = reports::patientListCells(s);
    EXPECT_EQ(c.standard[2], "75");
    // Neither test has a speed: no standard either.
    s.distance[0][4] = QStringLiteral("___");
    c = reports::patientListCells(s);
    EXPECT_EQ(c.standard[2], pageListBlank);
}

TEST(PageList, NoComparisonOrNoGraphBlanksThePreviousAndMeasuredCells) {
    auto s = pageListSource();
    s.distance[1] = {"2020/04/01", "400", "450", "89", "67", "4.0"};
    // Only the grade itself is printed, without "Grade " or "期".
    s.mrc = QStringLiteral("Grade 3");
    s.gold = QStringLiteral("Ⅱ期");
    // With no diastolic value entered, the slash still prints after the systolic one.
    s.bpSysBefore = QStringLiteral("138");
    s.cmpMrc = QStringLiteral("Grade 2");
    s.cmpBpSysAfter = QStringLiteral(" 120 ");
    s.cmpBpDiaAfter = QStringLiteral("80");

    auto c = reports::patientListCells(s);
    EXPECT_EQ(c.previous[0], "400");
    EXPECT_EQ(c.value[12], "3");
    EXPECT_EQ(c.value[13], "Ⅱ");
    EXPECT_EQ(c.value[14], "138/");
    EXPECT_EQ(c.value[15], pageListBlank);
    EXPECT_EQ(c.previous[12], "2");
    EXPECT_EQ(c.previous[15], "120/80");

    // Dropping the comparison blanks the previous distance but leaves the previous blood pressure,
    // which prints trimmed.
    s.cmpCount = 0;
    c = reports::patientListCells(s);
    EXPECT_EQ(c.previous[0], pageListBlank);
    EXPECT_EQ(c.previous[15], "120/80");
    EXPECT_FALSE(c.clearRestList);

    // The comparison is switched on again so that the blank previous[3] is due to the missing
    // graph. The entered grade in row 12 does not depend on the graph and stays.
    s.cmpCount = 1;
    s.walkGraphMade = 0;
    c = reports::patientListCells(s);
    EXPECT_TRUE(c.clearRestList);
    EXPECT_EQ(c.value[4], pageListBlank);
    EXPECT_EQ(c.value[0], pageListBlank);
    EXPECT_EQ(c.value[1], pageListBlank);
    EXPECT_EQ(c.previous[3], pageListBlank);
    EXPECT_EQ(c.value[12], "3");
}
