#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "ItemReportFixture.h"
#include "PageInk.h"
#include "PdfProbe.h"
#include "TestFolder.h"
#include "common/Module1_Time.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecHourly.h"
#include "longrec/OverviewPage.h"
#include "platform/Colors.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport10.h"
#include "reports/ActiveReport22.h"
#include "reports/Form14.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"
#include "store/ShownSeries.h"

namespace {

// A night recording of two hours from 23:00, every 4 s: SpO2 97 with four falls to 85 of 60 s
// each, pulse 70.
void longRecReportRecording() {
    constexpr int count = 1800;
    g_Sample_Interval = 4;
    g_Sample_Count = count;
    g_Sample_Spo2.assign(count + 10, 0);
    g_Sample_Pulse.assign(count + 10, 0);
    g_Sample_Time.assign(count + 10, QString());
    const QTime start(23, 0, 0);
    for (int k = 0; k < count; ++k) {
        g_Sample_Time[k] = start.addSecs(4 * k).toString(QStringLiteral("hh:mm:ss"));
        const int inFall = k % 400;
        g_Sample_Spo2[k] = inFall >= 100 && inFall < 115 ? 96 - (inFall - 100) : 97;
        g_Sample_Pulse[k] = 70;
    }
    g_Rec_Length_Text = QStringLiteral("02:00:00");
    g_F22_View_Start = 1;
    g_F22_View_Count = count;
    g_F22_View_Mask = 0;
    g_F22_Sel_Start = 1;
    g_F22_Sel_End = count;
    g_Range_State = 0;
    g_Data_Mask_Minutes = 0;
    g_Spo2_Ref_1 = 90;
    g_Spo2_Ref_2 = 85;
    g_Pulse_Ref_1 = 120;
    g_Desat_Width_Sec = 10;
    g_Spo2_Drop_1 = 4;
    g_Spo2_Drop_2 = 30;
    g_Pulse_Rise_1 = 10;
    // One run is enough to mark count I.
    g_Desat_Count1_Limit = 1;
    g_Desat_Count2_Limit = 50;
    g_Desat_Graph_Scale_Max = 120;
    g_Spo2_Lower_Line = 90;
    g_Pulse_Lower_Line = 50;
    g_Pulse_Upper_Line = 120;
}

// The window as a recording opening leaves it: the header lines, the interval, the comment and
// the diagnosis; the end time taken from the sample with the code 260.
Form22& longRecReportWindow() {
    // The parameter window loads the parameter file when first touched: before the recording's
    // settings.
    Form10& settings = Forms::Form10();
    settings.Text14[9].setText(QStringLiteral("SpO2・脈拍トレンドグラフデータ 報告書"));
    settings.Text14[1].setText(QStringLiteral("中央病院"));
    Form22& f = Forms::Form22();
    longRecReportRecording();
    f.overviewPage().Label2->setCaption(QStringLiteral("100"));
    f.overviewPage().Label1->setCaption(QStringLiteral("80"));
    f.overviewPage().Label9->setCaption(QStringLiteral("160"));
    f.overviewPage().Label10->setCaption(QStringLiteral("40"));
    f.dataPage().Label11[1].setCaption(QStringLiteral("名前 ：  山田 太郎"));
    f.dataPage().Label11[2].setCaption(QStringLiteral("ID    ：  ID-7"));
    f.dataPage().Label11[4].setCaption(QStringLiteral("検査日  ：  2016年01月05日"));
    f.dataPage().Label11[5].setCaption(QStringLiteral("開始時刻 ：  23時00分00秒"));
    f.dataPage().Label11[6].setCaption(QStringLiteral("終了：01時00分00秒"));
    f.dataPage().Label11[3].setCaption(QStringLiteral("担当 医師 ：  医師A"));
    f.dataPage().Label17[24].setCaption(QStringLiteral("4 秒"));
    f.dataPage().Text2[0].setText(QStringLiteral("ID-7"));
    f.dataPage().Text2[1].setText(QStringLiteral("山田"));
    f.dataPage().Text2[6].setText(QStringLiteral("5"));
    f.dataPage().Text3[0].setText(QStringLiteral("夜間の記録"));
    f.dataPage().Combo15->setText(QStringLiteral("COPD"));
    return f;
}

const QString kLongRecDesignTitle = QStringLiteral("SAS（睡眠時無呼吸症候群）レポート");

// Prints the report of the flag through the long-recording window's print job into a PDF of
// the program folder and gives its path.
QString printThroughLongRecJob(int& flag, bool monochrome) {
    return testsupport::printJobPdf([] { Forms::Form22().Timer4_Timer(); }, flag, monochrome,
                                    QStringLiteral("longrec-report.pdf"));
}

// Page 1 of the PDF as pdftoppm renders it at 72 dots per inch: 20 twips a dot.
constexpr int kTwipsPerDot = 20;
QImage renderedFirstPage(const QString& pdf) {
    const QString stem = QDir::current().filePath(QStringLiteral("page"));
    testsupport::runPdfTool(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// The dots of a frame (twips, inset by a dot) that satisfy the test.
int dotsWhere(const QImage& page, int left, int top, int width, int height,
              const std::function<bool(QColor)>& test) {
    int found = 0;
    for (int y = top / kTwipsPerDot + 1; y < (top + height) / kTwipsPerDot - 1; ++y) {
        for (int x = left / kTwipsPerDot + 1; x < (left + width) / kTwipsPerDot - 1; ++x) {
            found += test(page.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return found;
}

bool isInk(QColor c) {
    return c.red() < 230 || c.green() < 230 || c.blue() < 230;
}
bool isTinted(QColor c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
}

class LongRecReports : public ::testing::Test {
protected:
    void SetUp() override {
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        g_Spo2_Drop_Hidden = 0;
    }
    void TearDown() override {
        g_Report_Monochrome = 0;
        g_Spo2_Drop_Hidden = 0;
    }
};

// The header as the report prints it: the title setting, the name and staff after their colons,
// the date and the code-260 end time in their patterns, the threshold rows' reference values.
TEST_F(LongRecReports, SpO2ReportPrintsTheHeaderOfTheWindow) {
    longRecReportWindow();
    const QString text = testsupport::pdfText(printThroughLongRecJob(g_Report_Flag_Spo2_Pr, false));
    ASSERT_FALSE(text.isEmpty());
    for (const char* expected :
         {"SpO2・脈拍トレンドグラフデータ 報告書", "山田 太郎", "ID-7", "医師A", "2016年01月05日",
          "23時00分00秒", "01時00分00秒", "02時間00分00秒", "90：", "85：", "PR ≧ 120：",
          "( 連続下降↓ 4 以上 )", "COPD", "夜間の記録", "中央病院"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    }
    EXPECT_FALSE(text.contains(kLongRecDesignTitle));
    EXPECT_EQ(testsupport::pdfPageCount(QDir::current().filePath("longrec-report.pdf")), 1);
}

// The SpO2 threshold rows say "at or below", as the window counts them and says; printed red
// alone, each row caption ends inside its box, its wide sign whole. Every small "2", printed red,
// stands clear of the letters of its "SpO".
TEST_F(LongRecReports, SpO2ReportThresholdRowsAndSubscriptsPrintWhole) {
    constexpr int kDpi = 400;
    constexpr std::uint32_t kRed = 0x0000FF;
    const double k = testsupport::dotsPerTwip(kDpi);
    longRecReportWindow();
    ActiveReport10& report = Forms::ActiveReport10();
    const QStringList twos = {"Label942",    "Label862Two", "Label878Two",
                              "Label887Two", "Label888Two", "Label974Two"};
    for (const QString& name : twos) {
        report.label(name).setForeColour(kRed);
    }
    QString pdf = printThroughLongRecJob(g_Report_Flag_Spo2_Pr, false);
    // The row caption and its value are labels of their own: the blanks between them vary.
    const QString text = testsupport::pdfText(pdf).remove(u' ');
    EXPECT_TRUE(text.contains(QStringLiteral("SpO2≦90："))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SpO2≦85：")));
    EXPECT_FALSE(text.contains(QStringLiteral("<")));
    for (const QString& name : twos) {
        SCOPED_TRACE(name.toStdString());
        const platform::ReportLabel& two = report.label(name);
        const QRect line(two.left() - 900, two.top() - 40, 1800, two.height() + 80);
        const QImage area = testsupport::renderedPdfArea(pdf, 1, kDpi, line);
        ASSERT_FALSE(area.isNull());
        const QRect ink = testsupport::inkBox(area, area.rect(), testsupport::isRedInk);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(testsupport::inkDots(area, ink, testsupport::isBlackInk), 0);
        EXPECT_GT(testsupport::inkDots(area, QRect(0, 0, ink.left(), area.height()),
                                       testsupport::isBlackInk),
                  0);
        report.label(name).setForeColour(0);
    }

    for (const char* row : {"Label888", "Label974"}) {
        report.label(QString::fromUtf8(row)).setForeColour(kRed);
    }
    pdf = printThroughLongRecJob(g_Report_Flag_Spo2_Pr, false);
    for (const char* row : {"Label888", "Label974"}) {
        SCOPED_TRACE(row);
        const platform::ReportLabel& caption = report.label(QString::fromUtf8(row));
        const QRect box(caption.left(), caption.top(), caption.width(), caption.height());
        const QImage area = testsupport::renderedPdfArea(pdf, 1, kDpi, box.adjusted(0, 0, 300, 0));
        const QRect ink = testsupport::inkBox(area, area.rect(), testsupport::isRedInk);
        ASSERT_FALSE(ink.isEmpty());
        // A sign cut at the box's edge would end its ink there.
        EXPECT_LT(ink.right(), int((box.width() - 10) * k));
        EXPECT_GT(ink.right(), int((box.width() - 200) * k));
    }
}

TEST_F(LongRecReports, SpO2ReportWithoutTitleSettingPrintsNoTitle) {
    longRecReportWindow();
    Forms::Form10().Text14[9].setText(QStringLiteral("   "));
    const QString text = testsupport::pdfText(printThroughLongRecJob(g_Report_Flag_Spo2_Pr, false));
    ASSERT_TRUE(text.contains(QStringLiteral("山田 太郎")));
    EXPECT_FALSE(text.contains(QStringLiteral("報告書")));
    EXPECT_FALSE(text.contains(kLongRecDesignTitle));
    EXPECT_EQ(Forms::ActiveReport10().label(QStringLiteral("Label1")).caption(), QString());
}

// While the decline display is hidden the analysis leaves the decline and rise cells as an
// earlier recording left them: they print empty, as do the decline-bar scales and captions.
// Shown again, the captions come back in the decline colour.
TEST_F(LongRecReports, SpO2ReportHiddenDeclinePrintsNoEarlierValues) {
    Form22& f = longRecReportWindow();
    g_Spo2_Drop_Hidden = 1;
    f.overviewPage().Label44[38].setCaption(QStringLiteral("12時間34分56秒"));
    f.overviewPage().Label44[21].setCaption(QStringLiteral("59分59秒"));
    f.overviewPage().Label44[40].setCaption(QStringLiteral("777"));
    f.overviewPage().Label44[40].setBackColor(0x00FFFF);
    f.overviewPage().Label44[55].setCaption(QStringLiteral("666"));
    const QString hidden =
        testsupport::pdfText(printThroughLongRecJob(g_Report_Flag_Spo2_Pr, false));
    ASSERT_TRUE(hidden.contains(QStringLiteral("山田 太郎")));
    for (const char* stale : {"12時間34分56秒", "59分59秒", "777", "666", "下降値"}) {
        EXPECT_FALSE(hidden.contains(QString::fromUtf8(stale))) << stale;
    }
    ActiveReport10& report = Forms::ActiveReport10();
    EXPECT_EQ(report.label(QStringLiteral("Label898")).backColour(), platform::colour::kWhite);
    EXPECT_FALSE(report.image(QStringLiteral("Image10")).visible());

    g_Spo2_Drop_Hidden = 0;
    const QString shown =
        testsupport::pdfText(printThroughLongRecJob(g_Report_Flag_Spo2_Pr, false));
    EXPECT_TRUE(shown.contains(QStringLiteral("下降値")));
    EXPECT_FALSE(shown.contains(QStringLiteral("12時間34分56秒")));
    EXPECT_TRUE(report.image(QStringLiteral("Image11")).visible());
    EXPECT_EQ(report.label(QStringLiteral("Label985")).foreColour(), platform::rgb(192, 0, 0));
}

// The time axis under the range graphs follows the range the report analyses: the first hour
// selected in colour, the whole two hours in monochrome.
TEST_F(LongRecReports, SpO2ReportTimeAxisFollowsTheAnalysedRange) {
    longRecReportWindow();
    const struct {
        bool monochrome;
        const char* last;
        const char* absent;
    } cases[] = {{false, "01:00分", "02:00分"}, {true, "02:00分", "01:00分"}};
    for (const auto& c : cases) {
        g_F22_View_Start = 1;
        g_F22_View_Count = 900;
        const QString text =
            testsupport::pdfText(printThroughLongRecJob(g_Report_Flag_Spo2_Pr, c.monochrome));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.last))) << c.monochrome;
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.absent))) << c.monochrome;
    }
}

// The graphs print as the window drew them for the report: in colour, and in greys when the
// reports print in monochrome. A count over its limit keeps its warning colour on paper.
TEST_F(LongRecReports, SpO2ReportGraphPictureAndCountWarningOnPaper) {
    longRecReportWindow();
    // Image2, the SpO2 range graph, and Label898, count I of the first decline row.
    const int graph[] = {1250, 8190, 9688, 2500};
    const int count[] = {4394, 5386, 520, 284};
    const auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; };

    const QImage colour = renderedFirstPage(printThroughLongRecJob(g_Report_Flag_Spo2_Pr, false));
    ASSERT_FALSE(colour.isNull());
    const int graphDots = (graph[2] / kTwipsPerDot - 2) * (graph[3] / kTwipsPerDot - 2);
    EXPECT_GT(dotsWhere(colour, graph[0], graph[1], graph[2], graph[3], isInk), graphDots / 50);
    EXPECT_GT(dotsWhere(colour, graph[0], graph[1], graph[2], graph[3], isTinted), 0);
    const int countDots = (count[2] / kTwipsPerDot - 2) * (count[3] / kTwipsPerDot - 2);
    EXPECT_GT(dotsWhere(colour, count[0], count[1], count[2], count[3], yellow), countDots / 2);

    const QImage grey = renderedFirstPage(printThroughLongRecJob(g_Report_Flag_Spo2_Pr, true));
    ASSERT_FALSE(grey.isNull());
    EXPECT_GT(dotsWhere(grey, graph[0], graph[1], graph[2], graph[3], isInk), graphDots / 50);
    EXPECT_EQ(dotsWhere(grey, graph[0], graph[1], graph[2], graph[3], isTinted), 0);
}

// One band per hour panel up to the window's 37, seven a page.
TEST_F(LongRecReports, HourReportPagesBySevenPanels) {
    longRecReportWindow();
    const struct {
        int last;
        int pages;
        const char* lastPanel;
    } cases[] = {{0, 1, "1"}, {6, 1, "7"}, {7, 2, "8"}, {36, 6, "37"}, {40, 6, "37"}};
    const QString pdf = QDir::current().filePath(QStringLiteral("hours.pdf"));
    for (const auto& c : cases) {
        QFile::remove(pdf);
        g_Hour_Panel_Last = c.last;
        platform::setDefaultPrinterOutput(pdf);
        ASSERT_TRUE(reports::runReport(reports::Report::ActiveReport22, {true, 1}));
        platform::setDefaultPrinterOutput(QString());
        EXPECT_EQ(testsupport::pdfPageCount(pdf), c.pages) << c.last;
        const QString lastPage = testsupport::pdfText(pdf, c.pages);
        EXPECT_TRUE(lastPage.contains(QRegularExpression(
            QStringLiteral("(^|\\n)\\s*%1\\s").arg(QString::fromUtf8(c.lastPanel)))))
            << c.last << "\n"
            << lastPage.toStdString();
        EXPECT_TRUE(lastPage.contains(QStringLiteral("SpO2・脈拍データグラフ（1時間レンジ）")));
        EXPECT_TRUE(
            lastPage.contains(QRegularExpression(QStringLiteral("%1\\s*/\\s*%1").arg(c.pages))));
    }
    // ID and name with their captions, five blanks apart.
    EXPECT_EQ(Forms::ActiveReport22().label(QStringLiteral("Label17")).caption(),
              QStringLiteral("ID    ：  ID-7     名前 ：  山田 太郎"));
}

// The right-hand scale and captions of each band take the colour of that panel's overlay.
TEST_F(LongRecReports, HourReportBandsTakeTheirPanelsOverlayColour) {
    Form22& f = longRecReportWindow();
    g_Hour_Panel_Last = 1;
    f.hourlyPage().Label70[0].setForeColor(0x0000C0);
    f.hourlyPage().Label70[1].setForeColor(0x808080);
    f.hourlyPage().Label70[0].setCaption(QStringLiteral("120"));
    platform::setDefaultPrinterOutput(QDir::current().filePath(QStringLiteral("colours.pdf")));
    reports::runReport(reports::Report::ActiveReport22, {true, 1});
    platform::setDefaultPrinterOutput(QString());

    // A print keeps no page; a run keeps them to be looked at.
    ActiveReport22& report = Forms::ActiveReport22();
    report.run();
    ASSERT_EQ(report.pageCount(), 1);
    std::vector<std::uint32_t> expected = {0x0000C0, 0x808080};
    int band = 0;
    for (const platform::ReportPage::Band& b : report.page(0).bands()) {
        if (b.kind != platform::ReportSection::Detail) {
            continue;
        }
        ASSERT_LT(band, 2);
        for (const auto& control : b.controls) {
            const auto* label = dynamic_cast<const platform::ReportLabel*>(control.get());
            if (label != nullptr && (label->name() == QStringLiteral("Label23") ||
                                     label->name() == QStringLiteral("Label22"))) {
                EXPECT_EQ(label->foreColour(), expected[band]) << band;
            }
            if (label != nullptr && label->name() == QStringLiteral("Label19") && band == 0) {
                EXPECT_EQ(label->caption(), QStringLiteral("120"));
            }
        }
        ++band;
    }
    EXPECT_EQ(band, 2);
}

}  // namespace
