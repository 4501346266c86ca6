#pragma once

#include "reports/ItemReport.h"

PEDION_DECLARE_FORM(ActiveReport12)

// The lap-time and walking-speed report: 30 laps of the shown test with their speeds, the lap
// graph, the averages and standards, and the lap page's compared test in grey.
class ActiveReport12 : public reports::ItemReport {
    Q_OBJECT
public:
    ActiveReport12();

protected:
    void ActiveReport_ReportStart() override;
};

namespace reports {

// Report kind of the print job: previewed, or its copies printed.
void activeReport12Entry(const ReportRun& run);

}  // namespace reports
