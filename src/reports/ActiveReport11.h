#pragma once

#include "reports/ItemReport.h"

PEDION_DECLARE_FORM(ActiveReport11)

// The recovery-time report: the SpO2 and pulse-rate recovery times of the shown test and up to
// nine compared tests, and their correlation with the walking distance.
class ActiveReport11 : public reports::ItemReport {
    Q_OBJECT
public:
    ActiveReport11();

protected:
    void ActiveReport_ReportStart() override;
};

namespace reports {

// Report kind of the print job: previewed, or its copies printed.
void activeReport11Entry(const ReportRun& run);

}  // namespace reports
