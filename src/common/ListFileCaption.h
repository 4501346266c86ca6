#pragma once

#include <QString>

// The caption of a test opened from a history list, "〔  番号_N   NAME  〕": its list row and
// patient name, kept true when the list is sorted or the patient renamed.
namespace mainwindow {

QString listFileCaption(int row, const QString& patientName);
// The caption with another row or name; any other caption comes back as it is.
QString listFileCaptionWithRow(const QString& caption, int row);
QString listFileCaptionWithName(const QString& caption, const QString& patientName);

}  // namespace mainwindow
