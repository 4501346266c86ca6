/*
 * Prints the lines of the help window as a paged report and offers to save it as PDF. The
 * constructor builds header, detail and footer; the start handler resets the line counter; the
 * detail handler then puts one help line into the band and asks for another pass until the text
 * ends. Help_Line_No and Help_Page_Broken carry the position between passes. The toolbar handler
 * exports or closes the report.
 */
#include "reports/ActiveReport2.h"

#include "common/ProgramFolders.h"
#include "common/ReportRequests.h"
#include "help/Form3.h"
#include "help/HelpPageLayout.h"
#include "mainwindow/Form2.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "reports/ExportDialogStart.h"
#include "reports/ReportToolbarClick.h"
#include "store/TimeText.h"

PEDION_DEFINE_FORM(ActiveReport2)

using platform::ReportLabel;
using platform::ReportSection;

namespace {
// Counts help lines; the heading repeated at the top of later pages comes on top of them.
constexpr int kHelpLinesPerPage = 50;
const QString kHelpReportFont = QStringLiteral("ＭＳ ゴシック");
}  // namespace

ActiveReport2::ActiveReport2() {
    auto& header = addSection(ReportSection::PageHeader, "PageHeader", 510);
    header.add<ReportLabel>("Label1", 567, 100, 7228, 283)
        .setCaption(QStringLiteral("ペディオン評価ツール製品ヘルプ"))
        .setFont(kHelpReportFont, 12, true);
    header.addLine("Line1", 567, 425, 10913, 425);
    header.add<ReportLabel>("Label4", 7860, 180, 3118, 240)
        .setCaption(QStringLiteral("ペディオン ヘルプ"))
        .setFont(kHelpReportFont, 9);
    // The detail band holds a single label, which is refilled for each printed line.
    addSection(ReportSection::Detail, "Detail", 270)
        .add<ReportLabel>("Label2", 567, 0, 10772, 283)
        .setFont(kHelpReportFont, 10);
    auto& footer = addSection(ReportSection::PageFooter, "PageFooter", 435);
    footer.addLine("Line2", 500, 10, 10900, 10);
    // The three footer labels adjoin, 4819 + 709 = 5528 and 5528 + 283 = 5811, and read as page
    // number, dash, page count. The digits set here are initial captions of the two summary
    // fields.
    footer.add<ReportLabel>("Field1", 4819, 100, 709, 283)
        .setSummary(ReportLabel::PageNumber)
        .setAlignment(ReportLabel::AlignRight)
        .setCaption(QStringLiteral("1"));
    footer.add<ReportLabel>("Label3", 5528, 100, 283, 283)
        .setAlignment(ReportLabel::AlignCenter)
        .setCaption(QStringLiteral("-"));
    footer.add<ReportLabel>("Field2", 5811, 100, 567, 283)
        .setSummary(ReportLabel::PageCount)
        .setCaption(QStringLiteral("1000"));
}

void ActiveReport2::ActiveReport_ReportStart() {
    commonOpening(QString());
    PageSettings().leftMargin = 10;
    PageSettings().rightMargin = 400;
    PageSettings().topMargin = 800;
    PageSettings().bottomMargin = 300;
    // Replaces the title given in the constructor with the one the help window shows now.
    label("Label1").setCaption(store::trimBlanks(Forms::Form3().SSPanel1->caption()));
    // Without this reset, a second start of the same report object would go on from the line where
    // the last one stopped.
    Help_Line_No = 0;
    Help_Page_Broken = 0;
}

// Every line of the page up to "END" is printed, over as many pages as it takes; a page without
// "END" ends with the window's last line.
void ActiveReport2::Detail_Format() {
    // Tested before the index is used, so Label1 is not read past its last line. Returning without
    // setPrintOnceMore requests no further pass.
    if (Help_Line_No >= help::kHelpLineCount) {
        return;
    }
    Form3& help = Forms::Form3();
    if (store::trimBlanks(help.Label1[Help_Line_No].caption()) == QStringLiteral("END")) {
        return;
    }
    ReportLabel& line = label("Label2");
    if (Help_Page_Broken == 1) {
        line.setForeColour(help.Label1[0].foreColor()).setCaption(help.Label1[0].caption());
        platform::DoEvents();
        Detail().setPrintOnceMore();
        Detail().setNewPage(ReportSection::NewPageNone);
        Help_Page_Broken = 0;
        return;
    }
    line.setForeColour(help.Label1[Help_Line_No].foreColor())
        .setCaption(help.Label1[Help_Line_No].caption());
    platform::DoEvents();
    ++Help_Line_No;
    Detail().setPrintOnceMore();
    const bool pageFull = Help_Line_No % kHelpLinesPerPage == 0;
    Detail().setNewPage(pageFull ? ReportSection::NewPageAfter : ReportSection::NewPageNone);
    Help_Page_Broken = pageFull ? 1 : 0;
}

void ActiveReport2::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    if (tool.id == reports::tool::kPdf) {
        // The second button, No, is the default, so pressing Enter at once does not export.
        const int answer = platform::MsgBox(
            QStringLiteral("[   報告書をＰＤＦファイルで保存します  ]         　　"),
            platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
            QStringLiteral("PDFフィァイル"));
        // The help page has no patient ID or order number to name a file after: with the
        // automatic-name setting the save dialog asks for the name all the same.
        if (answer == platform::vbYes) {
            platform::FileDialog& dialog = *Forms::Form2().CommonDialog1;
            reports::startExportDialog(
                dialog,
                QStringLiteral("PDFファイル（*.PDF）|*.PDF|CSVファイル（*.CSV）|*."
                               "CSV|すべてのファイル（*.*）|*.*"),
                g_Start_Dir, QStringLiteral("data0"), QString(), QString(), QString());
            dialog.showSave();
            setMousePointer(Hourglass);
            // An empty or blank file name skips the export and its message.
            if (!store::trimBlanks(dialog.fileName()).isEmpty()) {
                platform::ReportPdfExport pdf;
                pdf.setFileName(dialog.fileName());
                const bool written = pdf.exportPages(*this);
                platform::MsgBox(
                    written ? QStringLiteral(
                                  "                   [   　終了     ]                      ")
                            : reports::kPdfFailedMessage,
                    written ? platform::vbOKOnly : platform::vbOKOnly | platform::vbCritical,
                    QStringLiteral("PDFファイル"));
            }
            // The pointer is reset on both paths, with or without an export, before the report is
            // unloaded.
            setMousePointer(DefaultPointer);
        }
        // Reached for Yes and No alike: the PDF button closes the report even if nothing was
        // saved.
        unload();
        return;
    }
    // For the print button this handler does nothing but close the report.
    if (tool.id == reports::tool::kClose || tool.id == platform::reporttool::kPrint) {
        unload();
    }
}

namespace reports {

void Help_Page_Preview() {
    ActiveReport2& report = Forms::ActiveReport2();
    // Set before showModal, which does not return until the preview is closed.
    report.Printer().setOrientation(1);
    report.showModal();
}

}  // namespace reports
