#pragma once

#include "reports/PageReport.h"

namespace reports {

// The walk-test report for the patient: one A4 page, laid out and filled from the main window
// as it stands at every start.
class ActiveReport17 : public PageReport {
public:
    ActiveReport17();

    static ReportPage buildPage();
};

// The page of the walk-test report for the patient.
ReportPage buildActiveReport17();

}  // namespace reports
