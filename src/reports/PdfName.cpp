/*
 * Builds the path of an automatically named PDF.
 */
#include "reports/PdfName.h"

#include <QDir>

#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace reports {

QString automaticPdfPath(const QString& programFolder, const QString& folder,
                         const QString& patientId, const QString& orderNumber,
                         const QString& ending) {
    // The parts are joined before the replacement, so it covers the ending too. The folder is not
    // cleaned and must be a relative name; ID "P01", order "3" and ending "1.PDF" give
    // "P0131.PDF".
    const QString base =
        store::safeFileName(store::trimBlanks(patientId) + store::trimBlanks(orderNumber) + ending);
    return QDir(programFolder).filePath(folder + u'/' + base);
}

}  // namespace reports
