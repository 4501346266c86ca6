#pragma once

#include <QString>

namespace platform {
class FileDialog;
}

namespace reports {

// A save dialog of an export opens in the folder where the automatic names go and proposes the
// automatic name when the patient ID gives one; otherwise it proposes nothing.
void startExportDialog(platform::FileDialog& dialog, const QString& filter,
                       const QString& programFolder, const QString& folder,
                       const QString& patientId, const QString& orderNumber, const QString& ending);

}  // namespace reports
