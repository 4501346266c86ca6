#pragma once

#include "reports/ReportEntries.h"

// The entry of each report, defined beside its layout; the table of entries reaches them
// without the report windows' headers.
namespace reports {

// Report kind 7 of the print jobs: previewed, or its copies printed.
void activeReport4Entry(const ReportRun& run);

// Report kind of the print job: previewed, or its copies printed.
void activeReport7Entry(const ReportRun& run);

// Report kind of the print job: previewed, or its copies printed.
void activeReport8Entry(const ReportRun& run);

// Report kind of the long-recording print job: previewed, or its copies printed.
void activeReport10Entry(const ReportRun& run);

// Report kind of the print job: previewed, or its copies printed.
void activeReport11Entry(const ReportRun& run);

// Report kind of the print job: previewed, or its copies printed.
void activeReport12Entry(const ReportRun& run);

// Report kind of the print job: previewed, or its copies printed.
void activeReport13Entry(const ReportRun& run);

// Report kind of the print job: previewed, or its copies printed.
void activeReport15Entry(const ReportRun& run);

// Report kind 2: the preview (its tools export the samples and the page) or a print of the run's
// copies.
void activeReport16Entry(const ReportRun& run);

// Report kind 6: the preview (its tools export the samples and the page) or a print of the run's
// copies.
void activeReport17Entry(const ReportRun& run);

// Report kind of the long-recording print job: previewed, or its copies printed.
void activeReport22Entry(const ReportRun& run);

}  // namespace reports
