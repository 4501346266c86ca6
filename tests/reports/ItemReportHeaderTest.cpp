#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "ItemReportFixture.h"
#include "PageInk.h"
#include "PdfProbe.h"
#include "mainwindow/Form2.h"
#include "reports/ActiveReport11.h"
#include "reports/ActiveReport12.h"
#include "reports/ActiveReport13.h"
#include "reports/ActiveReport15.h"
#include "reports/ReportGlobals.h"

namespace {

constexpr int kHeaderDpi = 400;
constexpr std::uint32_t kHeaderRed = 0x0000FF;
// The patient row of height, weight and BMI, in twips.
constexpr int kRowTop = 940;
constexpr int kRowHeight = 284;
// Less than this between two fields reads as one: about a blank at the row's size.
constexpr int kFieldGap = 60;

struct HeaderReportCase {
    const char* name;
    int* flag;
    platform::ReportComponent& (*report)();
};

platform::ReportComponent& recoveryReport() {
    return Forms::ActiveReport11();
}
platform::ReportComponent& lapReport() {
    return Forms::ActiveReport12();
}
platform::ReportComponent& targetHrReport() {
    return Forms::ActiveReport13();
}
platform::ReportComponent& distanceReport() {
    return Forms::ActiveReport15();
}

const HeaderReportCase kHeaderReports[] = {
    {"recovery", &g_Report_Flag_Recovery, recoveryReport},
    {"lap", &g_Report_Flag_Lap, lapReport},
    {"target heart rate", &g_Report_Flag_Target_HR, targetHrReport},
    {"distance", &g_Report_Flag_Distance, distanceReport},
};

// A field of the row: its last word as the patient's values make it, and where the next field
// begins on the page.
struct RowField {
    const char* label;
    const char* lastWord;
    int nextLeft;
};

const RowField kRowFields[] = {
    {"Label4", "1024", 3600},   {"Label143", "cm", 4900}, {"Label144", "kg", 6236},
    {"Label223", "22.0", 7228}, {"Label5", "佐藤", 9354},
};

// A registered patient's height and weight carry two decimals, the widest the row gets.
void showRegisteredPatient(Form2& f) {
    f.Label11[7].setCaption(QStringLiteral("身長 ：  165.00 cm"));
    f.Label11[8].setCaption(QStringLiteral("体重 ：  60.00 kg"));
    f.Label11[13].setCaption(QStringLiteral("BMI  ：  22.0"));
}

std::string rowWords(const std::vector<testsupport::PdfWord>& row) {
    QString words;
    for (const testsupport::PdfWord& w : row) {
        words += w.text + QStringLiteral("@") + QString::number(w.xMin * 20) + u' ';
    }
    return words.toStdString();
}

// Each field of the patient row prints whole, as its own word, and ends a blank before the next
// field: its letters are neither cut at its box nor run into the next field. The fields printed
// red, every other one, tell their ink from their neighbours'.
TEST(ItemReportHeader, PatientRowFieldsPrintWholeWithTheirGap) {
    const double k = testsupport::dotsPerTwip(kHeaderDpi);
    for (const HeaderReportCase& c : kHeaderReports) {
        SCOPED_TRACE(c.name);
        for (int parity : {0, 1}) {
            showRegisteredPatient(testsupport::itemReportWindow(1));
            platform::ReportComponent& report = c.report();
            for (std::size_t i = 0; i < std::size(kRowFields); ++i) {
                report.label(QString::fromUtf8(kRowFields[i].label))
                    .setForeColour(int(i % 2) == parity ? kHeaderRed : 0);
            }
            const QString pdf =
                testsupport::printJobPdf([] { Forms::Form2().Timer4_Timer(); }, *c.flag, false,
                                         QStringLiteral("item-header.pdf"));
            *c.flag = 0;
            std::vector<testsupport::PdfWord> row;
            for (const testsupport::PdfWord& w : testsupport::pdfWords(pdf, 1)) {
                if (w.yMin * 20 >= kRowTop - 20 && w.yMax * 20 <= kRowTop + kRowHeight + 20) {
                    row.push_back(w);
                }
            }
            int left = 709;
            for (std::size_t i = 0; i < std::size(kRowFields); ++i) {
                const RowField& field = kRowFields[i];
                if (int(i % 2) != parity) {
                    left = field.nextLeft;
                    continue;
                }
                SCOPED_TRACE(field.label);
                const QString last = QString::fromUtf8(field.lastWord);
                const auto word = std::find_if(row.begin(), row.end(), [&](const auto& w) {
                    return w.text == last && w.xMin * 20 >= left;
                });
                ASSERT_NE(word, row.end()) << rowWords(row);
                EXPECT_LE(word->xMax * 20 + kFieldGap, field.nextLeft);
                const QRect band(left, kRowTop, field.nextLeft + 400 - left, kRowHeight);
                const QImage area = testsupport::renderedPdfArea(pdf, 1, kHeaderDpi, band);
                ASSERT_FALSE(area.isNull());
                const QRect ink = testsupport::inkBox(area, area.rect(), testsupport::isRedInk);
                ASSERT_FALSE(ink.isEmpty());
                // A field cut at its box ends its ink short of its last letter.
                EXPECT_GE(ink.right(), int((word->xMax * 20 - 40 - left) * k));
                left = field.nextLeft;
            }
        }
    }
}

}  // namespace
