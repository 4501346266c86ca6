#pragma once

#include <QString>
#include <functional>

namespace reports {

class ReportPage;

// The page as a one-page A4 PDF; false when the file cannot be written.
bool writeReportPdf(const ReportPage& page, const QString& path);

// The page to the default printer, without a dialog.
void printReportPage(const ReportPage& page, int copies);

// The page in a modal preview whose toolbar writes it as PDF (to the name pdfPath gives) or
// closes; returns once the preview is closed.
void previewReportPage(const ReportPage& page, const QString& title,
                       const std::function<QString()>& pdfPath);

}  // namespace reports
