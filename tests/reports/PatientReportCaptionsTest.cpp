#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <vector>

#include "ItemReportFixture.h"
#include "PageInk.h"
#include "PdfProbe.h"
#include "mainwindow/Form2.h"
#include "reports/ReportGlobals.h"

namespace {

constexpr int kCaptionDpi = 400;
// The graph block's right edge and the comment block's left edge, in twips.
constexpr int kGraphBlockRight = 6454;
constexpr int kCommentLeft = 6661;

// Over the Borg strips at the graphs' right end the Borg scale heading prints whole, "Borg" over
// "ｽｹｰﾙ" inside the graph block, clear of the comment caption beside it and of the comment
// frame's rule.
TEST(PatientReportCaptions, BorgScaleHeadingStandsClearOfTheComment) {
    testsupport::itemReportWindow(0);
    const QString pdf =
        testsupport::printJobPdf([] { Forms::Form2().Timer4_Timer(); }, g_Report_Flag_Patient,
                                 false, QStringLiteral("patient-report.pdf"));
    g_Report_Flag_Patient = 0;
    std::vector<testsupport::PdfWord> heading;
    const testsupport::PdfWord* comment = nullptr;
    const std::vector<testsupport::PdfWord> words = testsupport::pdfWords(pdf, 1);
    for (const testsupport::PdfWord& w : words) {
        if (w.yMin * 20 >= 11400 && w.yMax * 20 <= 11770 && w.xMax * 20 >= 5000) {
            if (w.text == QStringLiteral("コメント")) {
                comment = &w;
            } else {
                heading.push_back(w);
            }
        }
    }
    ASSERT_NE(comment, nullptr);
    ASSERT_EQ(heading.size(), 2u);
    EXPECT_EQ(heading[0].text, QStringLiteral("Borg"));
    EXPECT_EQ(heading[1].text, QStringLiteral("ｽｹｰﾙ"));
    EXPECT_GE(heading[1].yMin, heading[0].yMax - 1);
    for (const testsupport::PdfWord& w : heading) {
        EXPECT_LE(w.xMax * 20, kGraphBlockRight) << w.text.toStdString();
    }
    EXPECT_GE(comment->xMin * 20, kCommentLeft);
    const QRect headingBox(int(heading[0].xMin * 20), int(heading[0].yMin * 20),
                           int((std::max(heading[0].xMax, heading[1].xMax) - heading[0].xMin) * 20),
                           int((heading[1].yMax - heading[0].yMin) * 20));
    const QImage area = testsupport::renderedPdfArea(pdf, 1, kCaptionDpi, headingBox);
    ASSERT_FALSE(area.isNull());
    EXPECT_LT(testsupport::longestBlackRun(area), area.width() / 3);
}

}  // namespace
