#pragma once

#include <QString>

namespace reports {

// The automatic PDF name of a report: `folder` ("data0") under the program folder, the patient
// ID and the order number (blanks trimmed, no separator) and the ending ("1.PDF"). The ID and
// order number come from typed fields; whatever they hold, the name stays a file inside that
// folder (separators, "..", control characters are replaced).
QString automaticPdfPath(const QString& programFolder, const QString& folder,
                         const QString& patientId, const QString& orderNumber,
                         const QString& ending);

}  // namespace reports
