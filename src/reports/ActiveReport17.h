#pragma once

#include "ReportPage.h"

namespace reports {

// The walk-test report for the patient: one A4 page filled from the main window as it stands.
ReportPage buildActiveReport17();

}  // namespace reports
