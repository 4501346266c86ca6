/*
 * Prepares filter, start folder and proposed name of a save dialog, without showing it.
 */
#include "reports/ExportDialogStart.h"

#include <QDir>
#include <QFileInfo>

#include "platform/FileDialog.h"
#include "reports/PdfName.h"
#include "store/TimeText.h"

namespace reports {

void startExportDialog(platform::FileDialog& dialog, const QString& filter,
                       const QString& programFolder, const QString& folder,
                       const QString& patientId, const QString& orderNumber,
                       const QString& ending) {
    dialog.setFilter(filter);
    dialog.setInitDir(QDir(programFolder).filePath(folder));
    // Only the file name of the automatic path is proposed, as the folder is set above; an ID of
    // blanks sets an empty name.
    dialog.setFileName(
        store::trimBlanks(patientId).isEmpty()
            ? QString()
            : QFileInfo(automaticPdfPath(programFolder, folder, patientId, orderNumber, ending))
                  .fileName());
}

}  // namespace reports
