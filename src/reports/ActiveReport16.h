#pragma once

#include "ReportEntries.h"
#include "ReportPage.h"

namespace reports {

// Walk-test report I: one A4 page filled from the main window as it stands.
ReportPage buildActiveReport16();

// Report kind 2: the preview (its tools export the samples and the page) or a print of the run's
// copies.
void activeReport16Entry(const ReportRun& run);

}  // namespace reports
