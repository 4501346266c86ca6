/*
 * Fills the main window and the settings forms, prints the target heart-rate report through its
 * job and checks the result twice. The printed text shows what reached the page, and the report
 * object then gives its tag, labels, toolbar and zoom. Some inputs are left empty on purpose, to
 * see the texts printed in their place.
 */
#include <gtest/gtest.h>

#include "ItemReportFixture.h"
#include "mainwindow/TestDataPage.h"
#include "reports/ActiveReport13.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"

namespace {

// The opening every item report shares, on the target heart-rate report: the tools with their
// ids, the tag, the title and print date, and the shown test's header rows cut after their
// colons.
TEST(ItemReportOpening, HeaderRowsOfTheShownTestPrint) {
    Form2& main = testsupport::itemReportWindow(2);
    main.Label11[9].setCaption(QStringLiteral("性別 ：  男性"));
    main.Label11[4].setCaption(QStringLiteral("検査日 ： 2024年05月07日"));
    main.Label11[5].setCaption(QStringLiteral("開始時刻 ：  09時05分30秒"));
    // An empty oxygen flow, which must print the caption for no oxygen.
    main.testData().Text11[1].setText(QString());
    Forms::Form11().Label17[22].setCaption(QStringLiteral("_______"));
    main.Label42[1].setCaption(QString());
    main.testData().Combo10->setText(QString());
    // The blanks around the title are trimmed before it reaches Label1.
    Forms::Form10().Text14[8].setText(QStringLiteral("  目標心拍数 報告書  "));

    const QString text = testsupport::printedByJob(g_Report_Flag_Target_HR);
    // The heading's blanks are gone as well: "性別 ：  男性" on the window prints as "性別：男性".
    EXPECT_TRUE(text.contains(QStringLiteral("性別：男性"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2024年05月07日")));
    EXPECT_TRUE(text.contains(QStringLiteral("09時05分30秒")));
    EXPECT_TRUE(text.contains(QStringLiteral("酸素なし( L/min)：")));
    EXPECT_TRUE(text.contains(QStringLiteral("歩行中止タイム：_________")));
    EXPECT_TRUE(text.contains(QStringLiteral("理学療法士:")));

    // Read after the job, since the run is what fills the report.
    ActiveReport13& report = Forms::ActiveReport13();
    EXPECT_EQ(report.tag(), QStringLiteral("目標心拍数"));
    EXPECT_EQ(report.label(QStringLiteral("Label1")).caption(),
              QStringLiteral("目標心拍数 報告書"));
    EXPECT_EQ(report.label(QStringLiteral("Label343")).caption(), QStringLiteral("_____"));
    const platform::ReportToolbar& tools = report.Toolbar();
    // The three tools are found from the end of the toolbar, so fewer than three would make the
    // indexes below negative.
    ASSERT_GE(tools.count(), 3);
    EXPECT_EQ(tools.tool(tools.count() - 3).caption, QString(19, u' '));
    EXPECT_EQ(tools.tool(tools.count() - 3).id, 990);
    EXPECT_EQ(tools.tool(tools.count() - 2).caption, QStringLiteral("★ PDFﾌｧｲﾙ"));
    EXPECT_EQ(tools.tool(tools.count() - 2).id, 991);
    EXPECT_EQ(tools.tool(tools.count() - 1).caption, QStringLiteral("★ 閉じる     "));
    EXPECT_EQ(tools.tool(tools.count() - 1).id, 992);
    EXPECT_EQ(report.zoom(), 100);
    EXPECT_EQ(report.Os_Platform, 2);
}

}  // namespace
