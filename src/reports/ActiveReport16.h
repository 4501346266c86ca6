#pragma once

#include "ReportPage.h"

namespace reports {

// Walk-test report I: one A4 page filled from the main window as it stands.
ReportPage buildActiveReport16();

}  // namespace reports
