#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>
#include <vector>

#include "ItemReportFixture.h"
#include "PageInk.h"
#include "PdfProbe.h"
#include "common/MainWindowGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport7.h"
#include "reports/ActiveReport8.h"
#include "reports/ReportGlobals.h"

namespace {

constexpr int kPrintDpi = 400;
// The part of the paper the walk reports print on, in twips.
constexpr int kPrintWidth = 11745;
constexpr std::uint32_t kRed = 0x0000FF;

// The small "2" labels both layouts of walk-test report II share: the two SpO2 rows of the
// results and the SpO2 graph's axis title; each case adds its PaO2 and PaCO2.
const QStringList kTwoLabels = {"Label385", "Label386", "Label387"};

struct WalkTwoCase {
    const char* name;
    int compared;
    QStringList twos;
    platform::ReportComponent& (*report)();
};

platform::ReportComponent& walkTwoSingle() {
    return Forms::ActiveReport8();
}
platform::ReportComponent& walkTwoCompared() {
    return Forms::ActiveReport7();
}

const WalkTwoCase kWalkTwoCases[] = {
    {"one test", 0, kTwoLabels + QStringList{"Label576", "Label575"}, walkTwoSingle},
    {"with a compared test", 1, kTwoLabels + QStringList{"Label579", "Label578"}, walkTwoCompared},
};

class WalkReportTwoPrint : public ::testing::Test {
protected:
    void TearDown() override { g_Test_File_Loaded = 0; }
};

// Printed by the main window's job with its subscripts in red, each "2" stands clear of the
// black letters of its formula on the page, and the text reads the formulae whole.
TEST_F(WalkReportTwoPrint, EverySubscriptStandsClearOfItsLetters) {
    for (const WalkTwoCase& c : kWalkTwoCases) {
        SCOPED_TRACE(c.name);
        testsupport::itemReportWindow(c.compared);
        platform::ReportComponent& report = c.report();
        std::vector<QRect> places;
        for (const QString& name : c.twos) {
            platform::ReportLabel& two = report.get<platform::ReportLabel>(name);
            two.setForeColour(kRed);
            places.emplace_back(two.left(), two.top(), two.width(), two.height());
        }
        const QString pdf =
            testsupport::printJobPdf([] { Forms::Form2().Timer4_Timer(); }, g_Report_Flag_Walk_II,
                                     false, QStringLiteral("walk-two.pdf"));
        g_Report_Flag_Walk_II = 0;
        const QString text = testsupport::pdfText(pdf);
        for (const char* formula :
             {"PaO2 (mmHg)", "PaCO2 (mmHg)", "最大 SpO2 (%)", "最小 SpO2 (%)"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(formula))) << formula << text.toStdString();
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(c.twos[int(i)].toStdString());
            // The formula's line around the place the layout gives its "2".
            const QRect line(places[i].left() - 900, places[i].top() - 40, 1800,
                             places[i].height() + 80);
            const QImage area = testsupport::renderedPdfArea(pdf, 1, kPrintDpi, line);
            ASSERT_FALSE(area.isNull());
            const QRect two = testsupport::inkBox(area, area.rect(), testsupport::isRedInk);
            ASSERT_FALSE(two.isEmpty());
            EXPECT_EQ(testsupport::inkDots(area, two, testsupport::isBlackInk), 0);
            EXPECT_GT(testsupport::inkDots(area, QRect(0, 0, two.left(), area.height()),
                                           testsupport::isBlackInk),
                      0);
        }
    }
}

// The Borg scale heading at the page's right edge prints whole, "Borg" over "ｽｹｰﾙ", inside the
// part of the paper printed on, and no rule runs through it.
TEST_F(WalkReportTwoPrint, BorgScaleHeadingPrintsWholeInsideThePage) {
    for (const WalkTwoCase& c : kWalkTwoCases) {
        SCOPED_TRACE(c.name);
        testsupport::itemReportWindow(c.compared);
        const QString pdf =
            testsupport::printJobPdf([] { Forms::Form2().Timer4_Timer(); }, g_Report_Flag_Walk_II,
                                     false, QStringLiteral("walk-two.pdf"));
        g_Report_Flag_Walk_II = 0;
        std::vector<testsupport::PdfWord> heading;
        for (const testsupport::PdfWord& w : testsupport::pdfWords(pdf, 1)) {
            // Right of the graphs and above the Borg scale (twips 11280 and 9300).
            if (w.xMin * 20 >= 11280 && w.yMin * 20 >= 8950 && w.yMax * 20 <= 9330) {
                heading.push_back(w);
            }
        }
        ASSERT_EQ(heading.size(), 2u);
        EXPECT_EQ(heading[0].text, QStringLiteral("Borg"));
        EXPECT_EQ(heading[1].text, QStringLiteral("ｽｹｰﾙ"));
        EXPECT_GE(heading[1].yMin, heading[0].yMax - 1);
        for (const testsupport::PdfWord& w : heading) {
            EXPECT_LE(w.xMax * 20, kPrintWidth) << w.text.toStdString();
        }
        const QImage box =
            testsupport::renderedPdfArea(pdf, 1, kPrintDpi, QRect(11339, 9000, 430, 283));
        ASSERT_FALSE(box.isNull());
        EXPECT_LT(testsupport::longestBlackRun(box), box.width() / 3);
    }
}

}  // namespace
