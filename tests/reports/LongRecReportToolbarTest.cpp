/*
 * Presses the PDF tool in the toolbar of two long-recording reports and looks at the files and
 * message boxes that result. The fixture fills the window's name, ID and order fields, from which
 * the file names are built, and installs a responder that records each box and answers it, so no
 * test waits for a user. Accepted exports are checked by page count, refused ones by their message
 * and an empty folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>

#include "MainWindowSupport.h"
#include "PdfProbe.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/LongRecHourly.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "reports/ActiveReport10.h"
#include "reports/ActiveReport22.h"
#include "reports/ReportWindow.h"
#include "settings/Form10.h"

namespace {

// Runs the report and presses its tool with the id, as the user would in the preview.
void pressLongRecTool(platform::ReportComponent& report, std::int16_t id) {
    // The tool is searched for after the run and by id, because clickTool takes a position.
    report.run();
    for (int i = 0; i < report.Toolbar().count(); ++i) {
        if (report.Toolbar().tool(i).id == id) {
            report.clickTool(i);
            // Returning at once keeps the loop from reading the toolbar again after a click that
            // may have released the report.
            return;
        }
    }
    ADD_FAILURE() << "no tool " << id;
}

class LongRecReportToolbar : public ::testing::Test {
protected:
    void SetUp() override {
        // The windows the reports read load the parameter file when first touched: before the
        // settings of the case.
        testsupport::loadMainWindow();
        Forms::Form10();
        Form22& f = Forms::Form22();
        g_Start_Dir = testsupport::programFolder();
        // These paths are relative to the current directory while the tests look under
        // g_Start_Dir, so both need to be the same folder.
        QDir().mkpath(QStringLiteral("data0"));
        QDir().mkpath(QStringLiteral("data2"));
        g_Pdf_Auto_Name = 1;
        // Last panel 0 means a single band, hence the one page expected of the hour report.
        g_Hour_Panel_Last = 0;
        f.dataPage().Text2[0].setText(QStringLiteral("ID-7"));
        f.dataPage().Text2[1].setText(QStringLiteral("山田"));
        f.dataPage().Text2[6].setText(QStringLiteral("5"));
    }
    // Declared before the responder that writes into it, so it is destroyed after it.
    std::vector<platform::MsgBoxRequest> boxes;
    platform::MsgBoxResponder answers{[this](const platform::MsgBoxRequest& request) {
        boxes.push_back(request);
        // The low three bits hold the button set; masking drops icon and default-button flags.
        // Yes/No boxes get Yes, others OK.
        return (request.buttons & 7) == platform::vbYesNo ? platform::vbYes : platform::vbOK;
    }};
};

// The one-hour report's own export: its question, its folder and name ending, no completion
// message; the report closes whatever happened.
TEST_F(LongRecReportToolbar, HourReportPdfGoesToDataTwoUnderIdAndOrder) {
    // The pointer turns null if the report is deleted, so the last check can accept either a
    // deleted or a released report.
    QPointer<ActiveReport22> watch(&Forms::ActiveReport22());
    pressLongRecTool(Forms::ActiveReport22(), reports::tool::kPdf);
    // ID, order and a closing digit run together: "ID-7" + "5" + "2". The SpO2 report ends in "1"
    // and goes to data0.
    const QString written = QDir(g_Start_Dir).filePath(QStringLiteral("data2/ID-752.PDF"));
    EXPECT_EQ(testsupport::pdfPageCount(written), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("報告書の内容をＰＤＦで保存します。　　"));
    EXPECT_EQ(boxes[0].title, QStringLiteral(" 保存"));
    EXPECT_TRUE(watch.isNull() || watch->isReleased());
}

TEST_F(LongRecReportToolbar, HourReportPdfRefusesBlankNameOrId) {
    const struct {
        const char* name;
        const char* id;
        const char* message;
    } cases[] = {
        {" ", "ID-7", "名前　が空白です。  "},
        {"山田", "  ", "ＩＤ 又は　患者ｵｰﾀﾞｰNoが空白です。  "},
    };
    for (const auto& c : cases) {
        boxes.clear();
        Form22& f = Forms::Form22();
        f.dataPage().Text2[1].setText(QString::fromUtf8(c.name));
        f.dataPage().Text2[0].setText(QString::fromUtf8(c.id));
        pressLongRecTool(Forms::ActiveReport22(), reports::tool::kPdf);
        ASSERT_FALSE(boxes.empty()) << c.message;
        // The refusal is the last box, whether or not a question came before it.
        EXPECT_EQ(boxes.back().prompt, QString::fromUtf8(c.message));
        EXPECT_EQ(boxes.back().title, QStringLiteral(" 無 効"));
        // Any file already in data2 would fail this too, so the folder must start empty.
        EXPECT_TRUE(QDir(QDir(g_Start_Dir).filePath(QStringLiteral("data2")))
                        .entryList(QDir::Files)
                        .isEmpty());
    }
}

// The SpO2 and pulse-rate report names its PDF after the long-recording window's fields.
TEST_F(LongRecReportToolbar, SpO2ReportPdfTakesTheLongRecordingFields) {
    pressLongRecTool(Forms::ActiveReport10(), reports::tool::kPdf);
    EXPECT_EQ(
        testsupport::pdfPageCount(QDir(g_Start_Dir).filePath(QStringLiteral("data0/ID-751.PDF"))),
        1);
}

}  // namespace
