#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include "ItemReportFixture.h"
#include "MixedCourses.h"
#include "PdfProbe.h"
#include "mainwindow/Form2.h"
#include "reports/ReportGlobals.h"

namespace {

bool printsWord(const QString& text, const QString& word) {
    return text.contains(QRegularExpression(
        QStringLiteral("(^|\\s)") + QRegularExpression::escape(word) + QStringLiteral("(\\s|$)")));
}

// The references are switched off, so no reference distance exists: the distance axis must
// still hold the longest walk, 455 m. Nine steps of 50 m reach 450 m only; nine of 60 m reach
// 540 m. The newest walk's twelve 30 m laps of 28, 29, 28, 30, 29, 30, 30, 31, 30, 32, 31 and 32 s
// average 108 / s km/h over the laps: 43.280 / 12 = 3.607, "3.61".
TEST(MixedCoursesReports, WalkReportsPrintTheDistanceAxisAndTheAverageSpeeds) {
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
TEST(MixedCoursesReports, TargetHeartRateReportWorksOutTheAreaPage) {
    Form2& main = testsupport::mixedCoursesWindow(0);
    ASSERT_EQ(g_Walk_Graph_Made, 1);
    main.Label18[56].setCaption(QStringLiteral("0.00 %"));
    const QString text = testsupport::printedByJob(g_Report_Flag_Target_HR);
    EXPECT_FALSE(text.trimmed().isEmpty()) << "the report was passed over";
    EXPECT_NE(main.Label18[56].caption().trimmed(), QStringLiteral("0.00 %"));
}

}  // namespace
