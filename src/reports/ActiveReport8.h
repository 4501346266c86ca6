#pragma once

#include "reports/LayoutReport.h"

PEDION_DECLARE_FORM(ActiveReport8)

// The walk-test analysis report II of the shown test alone: header, trend-graph pictures, test
// items, walk block with laps 1 to 10, oxygen and the phase results table.
class ActiveReport8 : public reports::LayoutReport {
    Q_OBJECT
public:
    ActiveReport8();

protected:
    void ActiveReport_ReportStart() override;
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;
};

namespace reports {

// Report kind of the print job: previewed, or its copies printed.
void activeReport8Entry(const ReportRun& run);

}  // namespace reports
