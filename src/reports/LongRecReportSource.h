#pragma once

#include "reports/ReportToolbarClick.h"

namespace reports {

// The long-recording window's fields for the exports of its reports: its name, ID and order
// number boxes and its name line; the file dialog is the main window's, which every report
// shares.
ToolbarSource longRecWindowSource();

// The SpO2 and pulse-rate report's exports: as the walk-test reports, but with the common
// CSV shortage text on both systems.
ToolbarMember longRecReportMember();

}  // namespace reports
