#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include "ItemReportFixture.h"
#include "MixedCourses.h"
#include "PdfProbe.h"
#include "ScreenPress.h"
#include "mainwindow/Form2.h"
#include "reports/ActiveReport7.h"
#include "reports/ReportGlobals.h"
#include "store/Globals.h"

namespace {

// The tests open a stored test; the next test's windows start without it, so no change check
// asks about a test they never showed.
class MixedCoursesReports : public ::testing::Test {
protected:
    void TearDown() override { g_Test_File_Loaded = 0; }
};

bool printsWord(const QString& text, const QString& word) {
    return text.contains(QRegularExpression(
        QStringLiteral("(^|\\s)") + QRegularExpression::escape(word) + QStringLiteral("(\\s|$)")));
}

// The references are switched off, so no reference distance exists: the distance axis must
// still hold the longest walk, 455 m. Nine steps of 50 m reach 450 m only; nine of 60 m reach
// 540 m. The newest walk's twelve 30 m laps of 28, 29, 28, 30, 29, 30, 30, 31, 30, 32, 31 and 32 s
// average 108 / s km/h over the laps: 43.280 / 12 = 3.607, "3.61".
TEST_F(MixedCoursesReports, WalkReportsPrintTheDistanceAxisAndTheAverageSpeeds) {
    Form2& main = testsupport::mixedCoursesWindow(2, false, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(main.Label73[11].caption(), QStringLiteral(" 540"));
    EXPECT_EQ(main.Label73[3].caption(), QStringLiteral(" 60"));
    EXPECT_EQ(main.VSDraw6[2].scaleHeight(), 540) << "the 455 m walk lies inside the graph";

    const QString ticks[] = {"540", "480", "420", "360", "300", "240", "180", "120", "60"};
    const QString walkReport = testsupport::printedByJob(g_Report_Flag_Walk_I);
    for (const QString& tick : ticks) {
        EXPECT_TRUE(printsWord(walkReport, tick)) << tick.toStdString();
    }
    EXPECT_TRUE(walkReport.contains(QStringLiteral("平均 時速 ：3.61(km)")))
        << walkReport.toStdString();

    const QString patientReport = testsupport::printedByJob(g_Report_Flag_Patient);
    for (const QString& tick : ticks) {
        EXPECT_TRUE(printsWord(patientReport, tick)) << tick.toStdString();
    }
    // "名前 ：  " and twenty characters: the first eighteen of the name.
    EXPECT_TRUE(printsWord(patientReport, QStringLiteral("ABCDEFGHIJKLMNOPQR")))
        << patientReport.toStdString();
    EXPECT_FALSE(patientReport.contains(QStringLiteral("ABCDEFGHIJKLMNOPQRS")));
}

}  // namespace

namespace {

// A walk-test graph whose SpO2-area page has not been worked out yet (a graph made on the
// screen reaches the target page with the page's design text): the print works the page out and
// prints the target heart-rate report instead of passing it over without a word.
TEST_F(MixedCoursesReports, TargetHeartRateReportWorksOutTheAreaPage) {
    Form2& main = testsupport::mixedCoursesWindow(0);
    ASSERT_EQ(g_Walk_Graph_Made, 1);
    main.Label18[56].setCaption(QStringLiteral("0.00 %"));
    const QString text = testsupport::printedByJob(g_Report_Flag_Target_HR);
    EXPECT_FALSE(text.trimmed().isEmpty()) << "the report was passed over";
    EXPECT_NE(main.Label18[56].caption().trimmed(), QStringLiteral("0.00 %"));
}

}  // namespace

namespace {

constexpr int kLapPage = 1;
constexpr int kNextComparedTest = 4;

// Presses the lap page's next-test button until it shows No_2, the first ticked test.
void chooseFirstComparedTest(Form2& main) {
    main.SSTab2->setTab(kLapPage);
    for (int press = 0; press < 3 && g_Lap_Cmp_Index != 1; ++press) {
        ASSERT_TRUE(testsupport::click(main.Command17[kNextComparedTest]));
    }
    ASSERT_EQ(g_Lap_Cmp_Index, 1);
}

// Two earlier tests ticked: 2026/08/24 on a 25 m course (250 m) and, loaded last, 2026/05/18 on
// a 40 m course (200 m). The lap page's next-test button moves from all tests to No_2, the
// 25 m test. Its laps last 30 + lap / 3 + lap % 2 seconds: 30, 31, 30, 32, 31, 32, 32, 33, 32,
// 34, 33, 34 (384 s, 32 s a lap, "00分32秒"). Lap 1: 25 / 30 x 60 = 50.0 m/min, 3.00 km/h;
// lap 2: 48.39 m/min, 2.903 km/h. Its average speed is the mean of 1500 / s over the laps:
// 563.42 / 12 = 46.95 m/min, "47.0", and 2.817 km/h, "2.82".
TEST_F(MixedCoursesReports, LapReportMeasuresTheComparedTestOnItsOwnCourse) {
    Form2& main = testsupport::mixedCoursesWindow(2);
    main.show();
    chooseFirstComparedTest(main);
    const QString text = testsupport::printedByJob(g_Report_Flag_Lap).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("薄色 = No_2 比較データ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("00分30秒 / 25 m 50.0 m 3.00 km")));
    EXPECT_TRUE(text.contains(QStringLiteral("00分31秒 / 25 m 48.4 m 2.90 km")));
    EXPECT_FALSE(text.contains(QStringLiteral("/ 40 m")));
    // The shown test's own rows stay on its 30 m course: 28 s, 64.3 m/min, 3.86 km/h.
    EXPECT_TRUE(text.contains(QStringLiteral("00分28秒 / 30 m 64.3 m 3.86 km")));
    // The grey header rows and the averages are the 25 m test's, not those of the test loaded
    // last nor the shown test's (00分30秒, 3.61 km/h).
    EXPECT_TRUE(text.contains(QStringLiteral("2026年08月24日")));
    EXPECT_TRUE(text.contains(QStringLiteral("選択 平均ラップタイム：00分32秒 / 25m")));
    EXPECT_TRUE(text.contains(QStringLiteral("平均 分速 ：47.0(m)")));
    EXPECT_TRUE(text.contains(QStringLiteral("平均 時速 ：2.82(km)")));
}

// Report II prints the compared test's distance beside the speeds of that same test: 250 m in
// 6 minutes is 41.7 m/min and 2.5 km/h, 200 m is 33.3 m/min and 2.0 km/h.
TEST_F(MixedCoursesReports, ComparedWalkReportPairsTheDistanceWithItsOwnSpeeds) {
    Form2& main = testsupport::mixedCoursesWindow(2);
    main.show();
    chooseFirstComparedTest(main);
    testsupport::printedByJob(g_Report_Flag_Walk_II);
    const auto cell = [](int n) {
        return Forms::ActiveReport7().label(QStringLiteral("Label%1").arg(n)).caption().trimmed();
    };
    const QString distance = cell(388);
    ASSERT_TRUE(distance.startsWith(QStringLiteral("250")) ||
                distance.startsWith(QStringLiteral("200")))
        << distance.toStdString();
    const bool first = distance.startsWith(QStringLiteral("250"));
    EXPECT_EQ(cell(1138), first ? QStringLiteral("41.7") : QStringLiteral("33.3"));
    EXPECT_EQ(cell(1142), first ? QStringLiteral("2.5") : QStringLiteral("2.0"));
}

}  // namespace
