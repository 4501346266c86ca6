#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <initializer_list>

#include "EvaluationPress.h"
#include "ItemReportFixture.h"
#include "MixedCourses.h"
#include "PdfProbe.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "reports/ReportGlobals.h"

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
    EXPECT_EQ(main.evaluation().Label73[11].caption(), QStringLiteral(" 540"));
    EXPECT_EQ(main.evaluation().Label73[3].caption(), QStringLiteral(" 60"));
    EXPECT_EQ(main.evaluation().VSDraw6[2].scaleHeight(), 540)
        << "the 455 m walk lies inside the graph";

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
    main.evaluation().Label18[56].setCaption(QStringLiteral("0.00 %"));
    const QString text = testsupport::printedByJob(g_Report_Flag_Target_HR);
    EXPECT_FALSE(text.trimmed().isEmpty()) << "the report was passed over";
    EXPECT_NE(main.evaluation().Label18[56].caption().trimmed(), QStringLiteral("0.00 %"));
}

}  // namespace

namespace {

constexpr int kLapPage = 1;
constexpr int kNextComparedTest = 4;

// Presses the lap page's next-test button until it shows No_2, the first ticked test.
void chooseFirstComparedTest(Form2& main) {
    main.evaluation().SSTab2->setTab(kLapPage);
    for (int press = 0; press < 3 && g_Lap_Cmp_Index != 1; ++press) {
        ASSERT_TRUE(testsupport::click(main.evaluation().Command17[kNextComparedTest]));
    }
    ASSERT_EQ(g_Lap_Cmp_Index, 1);
}

// Two earlier tests ticked: 2026/08/24 on a 25 m course (250 m) and, loaded last, 2026/05/18 on
// a 40 m course (200 m). The lap page's next-test button moves from all tests to No_2, the
// 25 m test. Its laps last 30 + lap / 3 + lap % 2 seconds: 30, 31, 30, 32, 31, 32, 32, 33, 32,
// 34, 33, 34 (384 s, 32 s a lap, "00分32秒"). Lap 1: 25 / 30 x 60 = 50.0 m/min, 3.00 km/h;
// lap 2: 48.39 m/min, 2.903 km/h. Its average speed is the mean of 1500 / s over the laps:
// 563.42 / 12 = 46.95 m/min, and 2.817 km/h, "2.82".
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
    // Beside it its speed a minute, under that its speed an hour, as the shown test's lines.
    EXPECT_TRUE(
        text.contains(QStringLiteral("選択 平均ラップタイム：00分32秒 / 25m 平均 分速 ：47.0(m)")));
    EXPECT_TRUE(text.contains(QStringLiteral("平均 時速 ：2.82(km)")));
}

// The grey value a reader finds under a heading of walk-test report II: the compared test's line
// stands below the shown test's, so it is the first word of the line after the heading's.
std::string greyValueUnder(const QString& text, const QString& heading) {
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].contains(heading)) {
            return lines[i + 1].simplified().section(u' ', 0, 0).toStdString();
        }
    }
    return {};
}

// Presses of the lap page's "REF / 個", each stepping the compared test the page names to the
// next of `indexes`.
void pressRefOne(Form2& main, std::initializer_list<int> indexes) {
    if (main.evaluation().SSTab2->tab() != kLapPage) {
        ASSERT_TRUE(testsupport::pressTab(*main.evaluation().SSTab2, kLapPage));
    }
    for (const int next : indexes) {
        ASSERT_TRUE(testsupport::click(main.evaluation().Command17[kNextComparedTest]));
        ASSERT_EQ(g_Lap_Cmp_Index, next);
    }
}

struct ComparedFigures {
    const char* date;    // the lap page's line naming the test
    const char* number;  // the legend's "No_n"
    const char* distance;
    const char* perMinute;
    const char* perHour;
    const char* lapTime;  // average lap time with its course, as report II prints it
    const char* lapPerMinute;
    const char* lapPerHour;
    const char* firstLap;  // lap 1 with its course
};

// Worked out by hand from the laps the fixture wrote (lap k of 0..11 lasts 24 + drop + k / 3 +
// k % 2 seconds) and the stored distances, over the 6 walk minutes:
// No_2, 2026/08/24, 25 m, 250 m: laps 30 31 30 32 31 32 32 33 32 34 33 34 s, 384 s / 12 = 32 s;
//   the mean of 25 / s x 60 over the laps is 563.42 / 12 = 46.95 m/min, "47.0", and x 0.06
//   2.817 km/h, "2.82"; 250 / 6 = 41.67 m/min, "41.7", and 2.5 km/h.
// No_3, 2026/05/18, 40 m, 200 m: laps 32 33 32 34 33 34 34 35 34 36 35 36 s, 408 s / 12 = 34 s;
//   the mean of 40 / s x 60 is 848.28 / 12 = 70.69 m/min, "70.7", and 4.241 km/h, "4.24";
//   200 / 6 = 33.33 m/min, "33.3", and 2.0 km/h.
const ComparedFigures kSecond = {"検査日 ： 2026年08月24日 ( No_2 選択データ)",
                                 "No_2",
                                 "250",
                                 "41.7",
                                 "2.5",
                                 "00分32秒/25m",
                                 "47.0(m)",
                                 "2.82(km)",
                                 "00分30秒 / 25 m"};
const ComparedFigures kThird = {"検査日 ： 2026年05月18日 ( No_3 選択データ)",
                                "No_3",
                                "200",
                                "33.3",
                                "2.0",
                                "00分34秒/40m",
                                "70.7(m)",
                                "4.24(km)",
                                "00分32秒 / 40 m"};

// The lap page (in km/h) and the three reports name the compared test `c` with its own laps on
// its own course; the shown test, 30 m in 360 s / 12 = 30 s a lap at a mean 3.607 km/h, keeps
// its own lines.
void expectComparedTest(Form2& main, const ComparedFigures& c) {
    const QString lapTime = QString::fromUtf8(c.lapTime);
    const QString averageLap = QStringLiteral("平均ラップタイム：") + lapTime.section(u'/', 0, 0);
    const QString course = lapTime.section(u'/', 1);
    const QString perHour = QStringLiteral("平均 時速 ：") + QString::fromUtf8(c.lapPerHour);
    EXPECT_EQ(main.Label25[17].caption().toStdString(), c.date);
    EXPECT_EQ(main.Label25[0].caption().toStdString(), averageLap.toStdString());
    EXPECT_EQ(main.Label25[4].caption().toStdString(), perHour.toStdString());
    EXPECT_EQ(main.evaluation().Label39->caption().toStdString(), perHour.toStdString());
    EXPECT_EQ(main.Label25[11].caption().toStdString(), "平均ラップタイム：00分30秒");
    EXPECT_EQ(main.Label25[10].caption().toStdString(), "平均 時速 ：3.61(km)");

    const QString walkOne = testsupport::printedByJob(g_Report_Flag_Walk_I).simplified();
    EXPECT_TRUE(walkOne.contains(QString::fromUtf8(c.date))) << walkOne.toStdString();
    EXPECT_TRUE(walkOne.contains(averageLap + QStringLiteral(" / ") + course));
    EXPECT_EQ(walkOne.count(perHour), 2) << "the compared line's two speeds in km/h";
    EXPECT_TRUE(walkOne.contains(QStringLiteral("平均ラップタイム：00分30秒 / 30m")));

    const QString walkTwo = testsupport::printedByJob(g_Report_Flag_Walk_II);
    EXPECT_TRUE(walkTwo.simplified().contains(
        QStringLiteral("薄色 = ") + QString::fromUtf8(c.number) + QStringLiteral(" 比較データ")))
        << walkTwo.toStdString();
    EXPECT_EQ(greyValueUnder(walkTwo, QStringLiteral("歩行距離（m）：")), c.distance);
    EXPECT_EQ(greyValueUnder(walkTwo, QStringLiteral("分速(m)：")), c.perMinute);
    EXPECT_EQ(greyValueUnder(walkTwo, QStringLiteral("時速(Km)：")), c.perHour);
    EXPECT_EQ(greyValueUnder(walkTwo, QStringLiteral("ﾗｯﾌﾟﾀｲﾑ Ave：")), c.lapTime);
    EXPECT_EQ(greyValueUnder(walkTwo, QStringLiteral("ﾗｯﾌﾟ・Ave 分速：")), c.lapPerMinute);
    EXPECT_EQ(greyValueUnder(walkTwo, QStringLiteral("ﾗｯﾌﾟ・Ave 時速：")), c.lapPerHour);
    EXPECT_TRUE(walkTwo.simplified().contains(QString::fromUtf8(c.firstLap)));

    const QString lap = testsupport::printedByJob(g_Report_Flag_Lap).simplified();
    EXPECT_TRUE(lap.contains(QStringLiteral("選択 ") + averageLap + QStringLiteral(" / ") + course +
                             QStringLiteral(" 平均 分速 ：") + QString::fromUtf8(c.lapPerMinute)))
        << lap.toStdString();
    EXPECT_TRUE(lap.contains(perHour));
}

// Two earlier tests of other courses, dates and distances ticked in the past-test list: the
// list's press names No_2 on the lap page, "REF / 個" steps to No_3 (loaded last), to none,
// which the speed page shows as No_1, and back to No_2. Every line of the compared test, on the
// lap page and in walk-test reports I and II and the lap report, is No_2's own; then No_3's.
TEST_F(MixedCoursesReports, ReportsPrintTheTestTheLapPageChoosesOnItsOwnCourse) {
    Form2& main = testsupport::mixedCoursesOnScreen(2);
    ASSERT_EQ(g_Cmp_Count, 2);
    ASSERT_EQ(g_Hist_Test_Date[1], QStringLiteral("2026/08/24"));
    ASSERT_EQ(g_Hist_Test_Date[2], QStringLiteral("2026/05/18"));
    ASSERT_EQ(g_Lap_Cmp_Index, 1);
    ASSERT_NO_FATAL_FAILURE(pressRefOne(main, {2, 0, 1}));
    expectComparedTest(main, kSecond);

    ASSERT_NO_FATAL_FAILURE(pressRefOne(main, {2}));
    expectComparedTest(main, kThird);
}

// With no past test named on the lap page (its speed page shows No_1), report II compares the
// test loaded last, No_3, and its legend names that test, even after a lap report of No_2 took
// No_2 in again for its own print.
TEST_F(MixedCoursesReports, WalkReportTwoWithoutAChoiceComparesTheTestLoadedLast) {
    Form2& main = testsupport::mixedCoursesOnScreen(2);
    ASSERT_EQ(g_Lap_Cmp_Index, 1);
    testsupport::printedByJob(g_Report_Flag_Lap);
    ASSERT_NO_FATAL_FAILURE(pressRefOne(main, {2, 0}));
    const QString walkTwo = testsupport::printedByJob(g_Report_Flag_Walk_II);
    EXPECT_TRUE(walkTwo.simplified().contains(QStringLiteral("薄色 = No_3 比較データ")))
        << walkTwo.toStdString();
    EXPECT_EQ(greyValueUnder(walkTwo, QStringLiteral("歩行距離（m）：")), "200");
    EXPECT_EQ(greyValueUnder(walkTwo, QStringLiteral("分速(m)：")), "33.3");
    EXPECT_EQ(greyValueUnder(walkTwo, QStringLiteral("時速(Km)：")), "2.0");
    EXPECT_EQ(greyValueUnder(walkTwo, QStringLiteral("ﾗｯﾌﾟﾀｲﾑ Ave：")), "00分34秒/40m");
}

// On No_1, the shown test itself, the lap report's grey rows are all the shown test's: its laps
// and its date and times under its own, not those of the past test loaded last (2026/05/18).
TEST_F(MixedCoursesReports, LapReportOnTheShownTestPrintsItsOwnGreyRows) {
    Form2& main = testsupport::mixedCoursesOnScreen(2);
    ASSERT_NO_FATAL_FAILURE(pressRefOne(main, {2, 0}));
    const QString lap = testsupport::printedByJob(g_Report_Flag_Lap);
    EXPECT_TRUE(lap.simplified().contains(QStringLiteral("薄色 = No_1 比較データ")))
        << lap.toStdString();
    EXPECT_EQ(greyValueUnder(lap, QStringLiteral("測定日：")), "2026年11月30日");
    EXPECT_FALSE(lap.contains(QStringLiteral("2026年05月18日")));
    EXPECT_EQ(lap.simplified().count(QStringLiteral("00分28秒 / 30 m 64.3 m 3.86 km")), 4)
        << "laps 1 and 3, 30 m in 28 s, in both rows";
}

}  // namespace

namespace {

// The newest walk opened, its first lap typed again as 1 minute and not saved, then both earlier
// tests compared and No_1, the newest as it was opened, chosen on the lap page. The shown block
// prints the typed laps: 60 + 360 - 28 = 392 s / 12 = 32.7 s, "00分33秒"; the mean of 30 / s x 60
// over the laps 721.34 - 64.29 + 30 = 687.05 / 12 = 57.25 m/min, "57.3", x 0.06 = 3.435 km/h,
// "3.44". The No_1 block prints the opened test's own laps: 30 s, 60.1 m/min, 3.61 km/h. No_2's
// block (25 m, 384 s over 12 laps) prints 00分32秒, 47.0 m/min and 2.82 km/h. Each block prints
// one speed a minute and one an hour, though the lap page shows km/h; the lap page names the
// same averages on its line of the compared test.
TEST_F(MixedCoursesReports, LapReportSummaryBlocksPrintEachTestsOwnSpeeds) {
    Form2& main = testsupport::mixedCoursesWindow(0);
    ASSERT_TRUE(testsupport::showEvaluationPage(main, kLapPage));
    main.testData().Combo13[0].setFocus();
    ASSERT_EQ(QApplication::focusWidget(), main.testData().Combo13[0].focusProxy()
                                               ? main.testData().Combo13[0].focusProxy()
                                               : &main.testData().Combo13[0]);
    // The lap the box holds is deleted and typed anew.
    for (int key = 0; key < 8; ++key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(main.testData().Combo13[0].text(), QStringLiteral("01分00秒"));
    testsupport::compareEarlierWalks(main, 2);
    ASSERT_EQ(g_Lap_Speed_Unit, 0) << "the lap page shows km/h";

    const struct {
        int cmpIndex;
        const char* compared;
        const char* lapTime;
        const char* perMinute;
        const char* perHour;
    } cases[] = {
        {0, "No_1", "選択 平均ラップタイム：00分30秒 / 30m", "平均 分速 ：60.1(m)",
         "平均 時速 ：3.61(km)"},
        {1, "No_2", "選択 平均ラップタイム：00分32秒 / 25m", "平均 分速 ：47.0(m)",
         "平均 時速 ：2.82(km)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compared);
        for (int press = 0; press < 4 && g_Lap_Cmp_Index != c.cmpIndex; ++press) {
            ASSERT_TRUE(testsupport::pressOnEvaluationPage(
                main, main.evaluation().Command17[kNextComparedTest]));
        }
        ASSERT_EQ(g_Lap_Cmp_Index, c.cmpIndex);
        // The lap page's line of the compared test says the same.
        EXPECT_TRUE(QString::fromUtf8(c.lapTime).contains(main.Label25[0].caption() + " / "))
            << main.Label25[0].caption().toStdString();
        EXPECT_EQ(main.Label25[4].caption().toStdString(), c.perHour);
        const QString text = testsupport::printedByJob(g_Report_Flag_Lap).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("( ") + QString::fromUtf8(c.compared) +
                                  QStringLiteral(" 選択データ)")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("平均ラップタイム：00分33秒 / 30m")));
        EXPECT_EQ(text.count(QStringLiteral("平均 分速 ：57.3(m)")), 1);
        EXPECT_EQ(text.count(QStringLiteral("平均 時速 ：3.44(km)")), 1);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.lapTime)));
        EXPECT_EQ(text.count(QString::fromUtf8(c.perMinute)), 1);
        EXPECT_EQ(text.count(QString::fromUtf8(c.perHour)), 1);
        EXPECT_EQ(text.count(QStringLiteral("平均 分速")), 2);
        EXPECT_EQ(text.count(QStringLiteral("平均 時速")), 2);
    }
}

}  // namespace
