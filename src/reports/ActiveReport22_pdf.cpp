/*
 * Saves the report as a PDF file, once the patient's name is present and the user has agreed.
 * g_Pdf_Auto_Name then chooses the way: a path built from the ID and the order number, or one
 * picked in the main window's save dialog. Both ways check the free space and end in r22WritePdf,
 * which speaks up only when the export fails.
 */
#include <QDir>
#include <QString>

#include "common/LongRecRequests.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "platform/ReportComponent.h"
#include "platform/TextBox.h"
#include "reports/ActiveReport22.h"
#include "reports/ExportDialogStart.h"
#include "reports/FreeSpace.h"
#include "reports/PdfName.h"
#include "reports/ReportToolbarClick.h"
#include "store/TimeText.h"

namespace {

// In bytes: 1024 * 2000 = 2,048,000.
constexpr qint64 kR22PdfNeed = 1024 * 2000;
const QString kR22Invalid = QStringLiteral(" 無 効");
// Pairs of shown text and file pattern, all parted by bars; a new file type needs both halves.
const QString kR22PdfFilter = QStringLiteral(
    "PDFファイル（*.PDF）|*.PDF|CSVファイル（*.CSV）|*.CSV|すべてのファイル（*.*）|*.*");

// Beeps and tells of a shortage; true when the space is short.
bool r22ShortOfSpace() {
    // Read once, so that the space test and the drive letter in the message speak of the same
    // folder.
    const QString folder = QDir::currentPath();
    if (!reports::isShortOfSpace(kR22PdfNeed, reports::freeBytes(folder))) {
        return false;
    }
    platform::Beep();
    platform::MsgBox(QStringLiteral("≪ ") + reports::driveLetter(folder) +
                         QStringLiteral(" ドライブの容量不足です！ ≫ "),
                     platform::vbOKOnly | platform::vbCritical, QStringLiteral(" エクスポート"));
    return true;
}

// No completion message; a file that could not be written is told, not passed over.
void r22WritePdf(const platform::ReportComponent& report, const QString& path) {
    platform::ReportPdfExport pdf;
    pdf.setFileName(path);
    if (!pdf.exportPages(report)) {
        platform::MsgBox(reports::kPdfFailedMessage, platform::vbOKOnly | platform::vbCritical,
                         QStringLiteral("PDFファイル"));
    }
}

}  // namespace

void ActiveReport22::exportPdf() {
    const longrec::DataPagePrint data = longrec::Data_Page_Print();
    // Tested before the question is put; a name made up only of blanks counts as empty.
    if (store::trimBlanks(data.Text2[1].text()).isEmpty()) {
        platform::MsgBox(QStringLiteral("名前　が空白です。  "),
                         platform::vbOKOnly | platform::vbCritical, kR22Invalid);
        return;
    }
    // The second button, No, is the default, so pressing Enter alone saves nothing. Any answer but
    // Yes leaves.
    if (platform::MsgBox(QStringLiteral("報告書の内容をＰＤＦで保存します。　　"),
                         platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                         QStringLiteral(" 保存")) != platform::vbYes) {
        return;
    }
    if (g_Pdf_Auto_Name != 0) {
        r22ShortOfSpace();
        setMousePointer(Hourglass);
        const QString id = store::trimBlanks(data.Text2[0].text());
        const QString order = store::trimBlanks(data.Text2[6].text());
        // Both values go into the automatic file name, so neither may be blank. This branch runs
        // on to the pointer reset below rather than returning, or the hourglass would stay.
        if (id.isEmpty() || order.isEmpty()) {
            platform::MsgBox(QStringLiteral("ＩＤ 又は　患者ｵｰﾀﾞｰNoが空白です。  "),
                             platform::vbOKOnly | platform::vbCritical, kR22Invalid);
        } else {
            r22WritePdf(*this, reports::automaticPdfPath(g_Start_Dir, QStringLiteral("data2"), id,
                                                         order, QStringLiteral("2.PDF")));
        }
        setMousePointer(DefaultPointer);
        return;
    }
    // The dialog belongs to the main window, so its filter and proposed name are set anew before
    // it is shown.
    platform::FileDialog& dialog = *Forms::Form2().CommonDialog1;
    reports::startExportDialog(dialog, kR22PdfFilter, g_Start_Dir, QStringLiteral("data2"),
                               data.Text2[0].text(), data.Text2[6].text(), QStringLiteral("2.PDF"));
    dialog.showSave();
    if (r22ShortOfSpace()) {
        // Emptying the name is what stops the export: the test below writes only when a name is
        // left.
        dialog.setFileName(QString());
    }
    setMousePointer(Hourglass);
    if (!store::trimBlanks(dialog.fileName()).isEmpty()) {
        r22WritePdf(*this, dialog.fileName());
    }
    setMousePointer(DefaultPointer);
}
