/*
 * Runs the PDF and CSV exports behind a report's toolbar and builds the two inputs they need. A
 * ToolbarSource carries the patient texts, the file dialog and a function that delivers the
 * samples; a ToolbarMember carries the wording and switches in which the reports differ.
 * Report_Toolbar_Click picks the tool, the export asks, checks the disk space, writes the file and
 * reports the outcome, and the window is then unloaded. The helpers return nothing to the click
 * handler, so a cancelled or failed export closes the window as a finished one does.
 */
#include "mainwindow/TestDataPage.h"
#include "reports/ReportToolbarClick.h"

#include <QDir>

#include "common/LongRecRequests.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "reports/ExportDialogStart.h"
#include "reports/FreeSpace.h"
#include "reports/PdfName.h"
#include "reports/ReportWindow.h"
#include "store/ShownSeries.h"
#include "store/TimeText.h"

namespace reports {

const QString kCsvFailedMessage = QStringLiteral("[ CSVファイルを作成できませんでした ]");
const QString kPdfFailedMessage = QStringLiteral("[ PDFファイルを作成できませんでした ]");

namespace {

const QString kToolbarDone =
    QStringLiteral("                   [   　終了     ]                      ");
const QString kCsvFilter = QStringLiteral(
    "CSVファイル（*.CSV）|*.CSV|TXTファイル（*.TXT）|*.TXT|すべてのファイル（*.*）|*.*");
const QString kPdfFilter = QStringLiteral(
    "PDFファイル（*.PDF）|*.PDF|CSVファイル（*.CSV）|*.CSV|すべてのファイル（*.*）|*.*");
const QString kPdfQuestion =
    QStringLiteral("[   報告書をＰＤＦファイルで保存します  ]         　　");
const QString kCsvTitle = QStringLiteral("CSVファイル");
const QString kPdfTitle = QStringLiteral("PDFファイル");
constexpr qint64 kPdfNeed = 1024 * 2000;
// Used for the space check alone: a line with two numeric values takes 27 bytes plus its time
// text, and 600 samples ask for 24,000 bytes.
constexpr qint64 kCsvBytesPerSample = 40;

bool toolbarShort(const ReportWindow& report, qint64 need, const QString& textNew,
                  const QString& textOld, const QString& prefix, const QString& title) {
    // The space is measured where the process's current directory lies, and the message names that
    // drive. True means too little space and that the operator has been told; what follows is the
    // caller's choice.
    const QString folder = QDir::currentPath();
    if (!isShortOfSpace(need, freeBytes(folder))) {
        return false;
    }
    platform::Beep();
    // An unrecognised system has version 0 and so gets the old wording.
    platform::MsgBox(prefix + driveLetter(folder) + (report.Os_Version >= 4 ? textNew : textOld),
                     platform::vbOKOnly | platform::vbCritical, title);
    return true;
}

void toolbarCsv(ReportWindow& report, const ToolbarMember& member, const ToolbarSource& source) {
    // A single sample counts as no data too.
    if (source.windowSamples <= 1) {
        platform::Beep();
        platform::MsgBox(member.noDataMessage, platform::vbOKOnly | platform::vbCritical,
                         kCsvTitle);
        return;
    }
    const QString question = member.csvQuestion + QStringLiteral("\r\r[    ") +
                             store::trimBlanks(source.nameHeader) + QStringLiteral("    ] ");
    // The second button, Cancel, is the default, so Enter alone does not start an export.
    if (platform::MsgBox(question,
                         platform::vbOKCancel | platform::vbQuestion | platform::vbDefaultButton2,
                         kCsvTitle) != platform::vbOK) {
        return;
    }
    platform::FileDialog& dialog = *source.dialog;
    startExportDialog(dialog, kCsvFilter, source.programFolder, member.pdfFolder, QString(),
                      QString(), QString());
    dialog.showSave();
    // Checked after the dialog: clearing the name on a shortage lets the blank-name test below end
    // the export. The cast comes before the multiplication, so the product is formed in 64 bits.
    if (toolbarShort(report, static_cast<qint64>(g_Window_Samples) * kCsvBytesPerSample,
                     member.csvShortageNew, member.csvShortageOld, QStringLiteral("     [ "),
                     kCsvTitle)) {
        dialog.setFileName(QString());
    }
    if (store::trimBlanks(dialog.fileName()).isEmpty()) {
        return;
    }
    report.setMousePointer(platform::Form::Hourglass);
    // The samples are gathered here, after the question and the dialog, so a cancelled export does
    // not build the list. A null invalidText leaves readings of 254 as numbers.
    const bool written =
        writeSamplesCsv(dialog.fileName(), source.samples(), member.invalidText, source.firstRow);
    if (written) {
        if (member.csvDoneBeeps) {
            platform::Beep();
        }
        platform::MsgBox(kToolbarDone, platform::vbOKOnly, kCsvTitle);
    } else {
        platform::MsgBox(kCsvFailedMessage, platform::vbOKOnly | platform::vbCritical, kCsvTitle);
    }
}

bool toolbarExportPdf(const ReportWindow& report, const QString& path) {
    platform::ReportPdfExport pdf;
    pdf.setFileName(path);
    return pdf.exportPages(report);
}

void toolbarPdf(ReportWindow& report, const ToolbarMember& member, const ToolbarSource& source) {
    if (member.askName && store::trimBlanks(source.patientName).isEmpty()) {
        platform::MsgBox(member.noNameMessage, platform::vbOKOnly | platform::vbCritical,
                         QStringLiteral(" 無効"));
        return;
    }
    if (platform::MsgBox(kPdfQuestion,
                         platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                         member.pdfQuestionTitle) != platform::vbYes) {
        return;
    }
    // Automatic naming shows no dialog and stays silent on success; a message appears for a
    // shortage, a missing ID or order number, or a failed export.
    if (g_Pdf_Auto_Name != 0) {
        // The result is not used: the warning does not stop the export, unlike in the dialog
        // branch below.
        toolbarShort(report, kPdfNeed, member.autoShortageNew, member.autoShortageOld,
                     member.autoShortagePrefix, member.autoShortageTitle);
        report.setMousePointer(platform::Form::Hourglass);
        // The path is built from both the ID and the order number, so either one blank prevents
        // the export. Reports with askName off skip this test as well as the name test.
        if (member.askName && (store::trimBlanks(source.patientId).isEmpty() ||
                               store::trimBlanks(source.orderNumber).isEmpty())) {
            platform::MsgBox(QStringLiteral("ID がありません。  "),
                             platform::vbOKOnly | platform::vbCritical, QStringLiteral(" 無効"));
        } else if (!toolbarExportPdf(
                       report,
                       automaticPdfPath(source.programFolder, member.pdfFolder, source.patientId,
                                        source.orderNumber, member.pdfEnding))) {
            platform::MsgBox(kPdfFailedMessage, platform::vbOKOnly | platform::vbCritical,
                             kPdfTitle);
        }
        report.setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    platform::FileDialog& dialog = *source.dialog;
    startExportDialog(dialog, kPdfFilter, source.programFolder, member.pdfFolder, source.patientId,
                      source.orderNumber, member.pdfEnding);
    dialog.showSave();
    // A shortage empties the name, which skips the export below but still reaches the pointer
    // reset.
    if (toolbarShort(report, kPdfNeed, member.dialogShortageNew, member.dialogShortageOld,
                     QStringLiteral("     [ "), member.dialogShortageTitle)) {
        dialog.setFileName(QString());
    }
    report.setMousePointer(platform::Form::Hourglass);
    if (!store::trimBlanks(dialog.fileName()).isEmpty()) {
        if (toolbarExportPdf(report, dialog.fileName())) {
            platform::MsgBox(kToolbarDone, platform::vbOKOnly, kPdfTitle);
        } else {
            platform::MsgBox(kPdfFailedMessage, platform::vbOKOnly | platform::vbCritical,
                             kPdfTitle);
        }
    }
    report.setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace

// The texts are read now, while the samples are fetched when the export calls the function. The
// exports dereference the dialog pointer without a null test, so a source must set it.
ToolbarSource mainWindowSource() {
    Form2& form = Forms::Form2();
    ToolbarSource source;
    source.patientId = form.testData().Text2[0].text();
    source.patientName = form.testData().Text2[1].text();
    source.orderNumber = form.testData().Text2[6].text();
    source.nameHeader = form.Label11[1].caption();
    source.dialog = form.CommonDialog1;
    // The shown window, not the print arrays: those may still hold an earlier job's samples.
    source.windowSamples = g_Window_Samples;
    source.samples = [] { return shownWindowSamples(); };
    source.programFolder = g_Start_Dir;
    return source;
}

// Differs from mainWindowSource in taking the patient texts and name header from longrec's data
// page; the dialog, samples and program folder are the same.
ToolbarSource longRecWindowSource() {
    const longrec::DataPagePrint data = longrec::Data_Page_Print();
    ToolbarSource source;
    source.patientId = data.Text2[0].text();
    source.patientName = data.Text2[1].text();
    source.orderNumber = data.Text2[6].text();
    source.nameHeader = data.Label11[1].caption();
    source.dialog = Forms::Form2().CommonDialog1;
    source.windowSamples = g_Window_Samples;
    source.samples = [] { return shownWindowSamples(); };
    source.programFolder = g_Start_Dir;
    return source;
}

// The base the other members start from. Fields not set here, such as invalidText, hasCsv and
// pdfEnding, keep the struct's defaults. An Old text copied from a New one is a separate value, so
// after a later change of New it must be copied again.
ToolbarMember representativeMember() {
    ToolbarMember member;
    member.noDataMessage =
        QStringLiteral("               [　データがありません  ]                 ");
    member.csvShortageNew = QStringLiteral(" ＨＤ容量が足りません ]      ");
    member.csvShortageOld = member.csvShortageNew;
    member.autoShortagePrefix = QStringLiteral("[ ");
    member.autoShortageNew = QStringLiteral(" ＨＤ容量が足りません ]　　　 ");
    member.autoShortageOld = member.autoShortageNew;
    member.autoShortageTitle = QStringLiteral(" エクスポート");
    member.dialogShortageNew = QStringLiteral(" ＨＤ容量が足りません ]     ");
    member.dialogShortageOld = QStringLiteral(" ＨＤ容量が足りません ]      ");
    return member;
}

// Setting invalidText makes the CSV show asterisks in both value fields for an SpO2 of 254.
ToolbarMember walkReportMember() {
    ToolbarMember member = representativeMember();
    member.noDataMessage = QStringLiteral("               [　データがありません  ]     　　　    ");
    member.invalidText = QStringLiteral("        ***");
    member.autoShortagePrefix = QStringLiteral("     [ ");
    member.autoShortageNew = QStringLiteral(" ＨＤ容量が足りません ]      ");
    member.autoShortageOld = member.autoShortageNew;
    member.autoShortageTitle = kPdfTitle;
    member.csvShortageOld = QStringLiteral(" ＨＤ容量が足りません ]       ");
    return member;
}

// With hasCsv off, a click on the CSV tool is ignored and the window stays open; with askName off,
// neither the name nor the ID and order number are tested.
ToolbarMember historyListMember() {
    ToolbarMember member = representativeMember();
    member.hasCsv = false;
    member.askName = false;
    member.pdfEnding = QStringLiteral("2.PDF");
    member.autoShortagePrefix = QStringLiteral("     [ ");
    member.autoShortageNew = QStringLiteral(" ＨＤ容量が足りません ]      ");
    member.autoShortageOld = member.autoShortageNew;
    member.autoShortageTitle = kPdfTitle;
    member.dialogShortageNew = QStringLiteral(" ＨＤ容量が足りません ]     ");
    member.dialogShortageOld = member.dialogShortageNew;
    return member;
}

ToolbarMember longRecReportMember() {
    ToolbarMember member = walkReportMember();
    // Undoes walkReportMember's own old-system text, which ends in one blank more.
    member.csvShortageOld = member.csvShortageNew;
    return member;
}

}  // namespace reports

void reports::ReportWindow::Report_Toolbar_Click(std::int16_t id, const ToolbarMember& member,
                                                 const ToolbarSource& source) {
    // Leaving by break closes the window, by return keeps it open. Printing is not started here;
    // its tool shares the close path. Unloading comes last because the exports still work on the
    // report.
    switch (id) {
        case tool::kCsv:
            if (!member.hasCsv) {
                return;
            }
            toolbarCsv(*this, member, source);
            break;
        case tool::kPdf:
            toolbarPdf(*this, member, source);
            break;
        case tool::kClose:
        case platform::reporttool::kPrint:
            break;
        default:
            return;
    }
    unload();
}
