/*
 * Presses report toolbar tools and checks the messages, dialogs and files that follow. The fixture
 * fills the main window's patient fields and the global sample window, which the export reads. A
 * small report runs, finds the tool by its id and clicks it, and its toolbar event passes the id
 * to Report_Toolbar_Click. Message boxes are answered and recorded, and a dialog responder
 * supplies the save path. A handled tool closes the report, so a test clears m_report before it
 * presses a tool on a fresh one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "MainWindowSupport.h"
#include "PdfProbe.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/TestDataPage.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "reports/ReportToolbarClick.h"
#include "reports/ReportWindow.h"
#include "store/Cp932.h"
#include "store/ShownSeries.h"

namespace {

// A one-page report with the walk-test reports' toolbar.
class toolbarReportFixture : public reports::ReportWindow {
public:
    // The caption is what the PDF test searches for to see that the page content was really
    // printed.
    toolbarReportFixture() {
        addSection(platform::ReportSection::PageHeader, "PageHeader", 2000)
            .add<platform::ReportLabel>("Label1", 567, 142, 5528, 425)
            .setCaption(QStringLiteral("歩行テスト報告書"));
    }
    // Runs the report and presses the tool with the id.
    void press(std::int16_t id) {
        // The run comes first because the report's opening work is done in its start event. A
        // second press on the same report runs it again.
        run();
        // clickTool takes a position, not an id, so the id has to be looked up.
        for (int i = 0; i < Toolbar().count(); ++i) {
            if (Toolbar().tool(i).id == id) {
                clickTool(i);
                return;
            }
        }
        ADD_FAILURE() << "no tool " << id;
    }

protected:
    void ActiveReport_ReportStart() override { commonOpening(QStringLiteral("★ CSVﾌｧｲﾙ")); }
    // This layout's own toolbar event, not a press: it hands the tool on as the walk reports do.
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override {
        Report_Toolbar_Click(tool.id, reports::walkReportMember(), reports::mainWindowSource());
    }
};

// The shown window: samples 2 to 6 of a series of 10 (a window of 4 and the sample after it).
void toolbarShowWindow(int spo2Base) {
    g_Sample_Spo2.assign(10, 0);
    g_Sample_Pulse.assign(10, 0);
    g_Sample_Time.assign(10, QString());
    for (int j = 0; j < 10; ++j) {
        // Values follow the index, so a CSV row shows which sample it came from: with base 80,
        // sample 2 is 82 and 62 at 10:00:04. Another base tells one window's data from another's.
        g_Sample_Spo2[j] = spo2Base + j;
        g_Sample_Pulse[j] = 60 + j;
        g_Sample_Time[j] = QStringLiteral("10:00:%1").arg(j * 2, 2, 10, QChar(u'0'));
    }
    // An unmeasured value inside the window, so the export has to print its marker in the third
    // sample row.
    g_Sample_Spo2[4] = 254;
    g_Sample_Count = 9;
    g_Window_First = 2;
    g_Window_Samples = 4;
}

class ReportToolbar : public testing::Test {
protected:
    void SetUp() override {
        Form2& form = testsupport::loadMainWindow();
        form.testData().Text2[0].setText(QStringLiteral("A1"));
        form.testData().Text2[1].setText(QStringLiteral("歩行 太郎"));
        form.testData().Text2[6].setText(QStringLiteral("B2"));
        form.Label11[1].setCaption(QStringLiteral("名前 ：  歩行 太郎"));
        // The automatic PDF folder is data0 under this start folder, so both must point to the
        // same place before a tool is pressed.
        g_Start_Dir = QDir::currentPath();
        QDir().mkpath(QStringLiteral("data0"));
        // 1 saves the PDF under the automatic name without a dialog; tests of the save dialog set
        // it to 0.
        g_Pdf_Auto_Name = 1;
        toolbarShowWindow(80);
    }
    // Builds the report on first use and returns the same one until m_report is set to null.
    // Without that reset a later press would go to a report already closed.
    toolbarReportFixture& report() {
        return *(m_report ? m_report : m_report = new toolbarReportFixture);
    }

    toolbarReportFixture* m_report = nullptr;
    std::vector<platform::MsgBoxRequest> boxes;
    // Declared after boxes, which the callback fills: members are destroyed in reverse order, so
    // the list outlives the responder.
    platform::MsgBoxResponder answers{[this](const platform::MsgBoxRequest& request) {
        boxes.push_back(request);
        // The low three bits hold the button set; the mask drops icon and default-button flags. A
        // yes/no question with an icon, 4 + 32 = 36, still gives 4 and is answered with yes.
        return (request.buttons & 7) == platform::vbOKCancel ? platform::vbOK
               : (request.buttons & 7) == platform::vbYesNo  ? platform::vbYes
                                                             : platform::vbOK;
    }};
};

// The CSV read back: each sample line's four fields without their quotes.
std::vector<QStringList> toolbarCsvRows(const QString& path) {
    std::vector<QStringList> rows;
    const QString text = store::cp932::decode(testsupport::readFile(path));
    // The last line also ends in a line break; without skipping empty parts it would add a row and
    // spoil the row count.
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList fields;
        for (const QString& field : line.split(u',')) {
            // Only the quotes are cut off. The padding blanks stay, so the tests also check column
            // widths. Splitting at commas works because no field here contains one.
            fields << field.mid(1, field.size() - 2);
        }
        rows.push_back(fields);
    }
    return rows;
}

}  // namespace

TEST_F(ReportToolbar, CsvHoldsExactlyTheShownWindowsSamples) {
    // An earlier window was shown before this one; the export must not write it.
    toolbarShowWindow(40);
    toolbarShowWindow(80);
    const QString path = testsupport::pathInProgramFolder("walk.csv");
    platform::FileDialogResponder dialog(path);
    // The press closes the report, so a guarded pointer is used: it turns null if the object is
    // deleted.
    QPointer<toolbarReportFixture> watch(&report());
    report().press(reports::tool::kCsv);
    const auto rows = toolbarCsvRows(path);
    // The heading and samples 2 to 6. The assertion stops the test before the rows are indexed.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (QStringList{"   No", "SpO2 ", "PR", "測定時刻"}));
    // Numbering starts at 0 for the window's first sample, not at its index in the series. Data
    // left from the earlier window would show 42 here.
    EXPECT_EQ(rows[1], (QStringList{"       0", " 82", " 62", "10:00:04"}));
    EXPECT_EQ(rows[2], (QStringList{"       1", " 83", " 63", "10:00:06"}));
    EXPECT_EQ(rows[3], (QStringList{"       2", "        ***", "        ***", "10:00:08"}));
    EXPECT_EQ(rows[5], (QStringList{"       4", " 86", " 66", "10:00:12"}));
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.front().prompt.endsWith(QStringLiteral("[    名前 ：  歩行 太郎    ] ")));
    EXPECT_TRUE(boxes.back().prompt.contains(QStringLiteral("終了")));
    EXPECT_TRUE(
        dialog.filters().value(0).startsWith(QStringLiteral("CSVファイル（*.CSV）|*.CSV|")));
    EXPECT_TRUE(watch && watch->isReleased()) << "every handled tool closes the report";
}

TEST_F(ReportToolbar, CsvThatCannotBeWrittenSaysSoAndNoDataWritesNothing) {
    {
        // The folder "none" does not exist, so the file cannot be created. The enclosing block
        // ends this responder before the second one is set up.
        platform::FileDialogResponder dialog(testsupport::pathInProgramFolder("none/walk.csv"));
        report().press(reports::tool::kCsv);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().prompt, reports::kCsvFailedMessage);
        EXPECT_FALSE(boxes.back().prompt.contains(QStringLiteral("終了")));
    }
    boxes.clear();
    m_report = nullptr;
    // A window of one counts as no data. The message must come before the dialog, so no filter is
    // recorded and no file appears.
    g_Window_Samples = 1;
    platform::FileDialogResponder dialog(testsupport::pathInProgramFolder("one.csv"));
    report().press(reports::tool::kCsv);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("CSVファイル"));
    EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("データがありません")));
    EXPECT_TRUE(dialog.filters().isEmpty());
    EXPECT_FALSE(QFile::exists(testsupport::pathInProgramFolder("one.csv")));
}

TEST_F(ReportToolbar, AutomaticPdfIsWrittenUnderASafeNameInData0) {
    struct Case {
        QString id;
        QString order;
        QString file;
    };
    // In the second case "../x" becomes "___x" and "/B2" becomes "_B2"; joined with "1.PDF" they
    // stay one file name inside data0.
    const Case cases[] = {
        {"A1", "B2", "data0/A1B21.PDF"},
        {"../x", "/B2", "data0/___x_B21.PDF"},
    };
    for (const Case& c : cases) {
        Forms::Form2().testData().Text2[0].setText(c.id);
        Forms::Form2().testData().Text2[6].setText(c.order);
        m_report = nullptr;
        report().press(reports::tool::kPdf);
        const QString path = testsupport::pathInProgramFolder(c.file);
        EXPECT_EQ(testsupport::pdfPageCount(path), 1) << c.file.toStdString();
        EXPECT_TRUE(testsupport::pdfText(path).contains(QStringLiteral("歩行テスト報告書")));
    }
    // This is where the file would land if "../" were kept: one folder above data0.
    EXPECT_FALSE(QFile::exists(testsupport::pathInProgramFolder("x_B21.PDF")));
    for (const auto& box : boxes) {
        EXPECT_EQ(box.title, QStringLiteral(" 保存")) << "only the question is asked";
    }
}

TEST_F(ReportToolbar, PdfThatFailsSaysSoInsteadOfDone) {
    // Without data0 the automatic path has no folder to be written in. The second half gets the
    // same failure through the dialog, with a path in a missing folder.
    QDir(QStringLiteral("data0")).removeRecursively();
    report().press(reports::tool::kPdf);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().prompt, reports::kPdfFailedMessage);

    g_Pdf_Auto_Name = 0;
    boxes.clear();
    m_report = nullptr;
    platform::FileDialogResponder dialog(testsupport::pathInProgramFolder("none/r.pdf"));
    report().press(reports::tool::kPdf);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().prompt, reports::kPdfFailedMessage);
    EXPECT_TRUE(
        dialog.filters().value(0).startsWith(QStringLiteral("PDFファイル（*.PDF）|*.PDF|")));
}

// The save dialog opens where the automatic names go and proposes the automatic name; without
// a patient ID it proposes none.
TEST_F(ReportToolbar, TheSaveDialogOpensInTheDataFolderWithTheAutomaticName) {
    g_Pdf_Auto_Name = 0;
    platform::FileDialogResponder dialog(QString{});
    report().press(reports::tool::kPdf);
    // An ID of blanks counts as none: the second proposal is empty, but the dialog still opens in
    // data0.
    Forms::Form2().testData().Text2[0].setText(QStringLiteral("  "));
    m_report = nullptr;
    report().press(reports::tool::kPdf);
    const QString data0 = QDir(g_Start_Dir).filePath(QStringLiteral("data0"));
    EXPECT_EQ(dialog.folders(), QStringList({data0, data0}));
    EXPECT_EQ(dialog.proposals(), QStringList({QStringLiteral("A1B21.PDF"), QString()}));
}

TEST_F(ReportToolbar, MissingNameOrIdStopsThePdfAndOtherToolsLeaveTheWindowOpen) {
    Forms::Form2().testData().Text2[6].setText(QStringLiteral("  "));
    report().press(reports::tool::kPdf);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().prompt, QStringLiteral("ID がありません。  "));
    // SetUp created the folder, so its being empty shows that the refused save left no file
    // behind.
    EXPECT_TRUE(QDir(QStringLiteral("data0")).isEmpty());

    boxes.clear();
    m_report = nullptr;
    // The other field is still blank from the first part, so a single box about the name shows
    // that the name is checked first and ends the save.
    Forms::Form2().testData().Text2[1].setText(QString());
    report().press(reports::tool::kPdf);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("名前 がありません。  "));

    m_report = nullptr;
    // Zooming is not one of the tools that close the report, so the same report can take the close
    // press that follows.
    report().press(platform::reporttool::kZoomIn);
    EXPECT_FALSE(report().isReleased());
    report().press(reports::tool::kClose);
    EXPECT_TRUE(report().isReleased());
}
