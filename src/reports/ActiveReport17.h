#pragma once

#include "ReportEntries.h"
#include "ReportPage.h"

namespace reports {

// The walk-test report for the patient: one A4 page filled from the main window as it stands.
ReportPage buildActiveReport17();

// Report kind 6: the preview (its tools export the samples and the page) or a print of the run's
// copies.
void activeReport17Entry(const ReportRun& run);

}  // namespace reports
