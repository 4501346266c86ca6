#pragma once

#include "reports/ItemReport.h"

PEDION_DECLARE_FORM(ActiveReport13)

// The target heart-rate report: the pulse-rate graph against the three target zones, with the
// walk's extremes, the pre-walk value and the recovery time.
class ActiveReport13 : public reports::ItemReport {
    Q_OBJECT
public:
    ActiveReport13();

protected:
    void ActiveReport_ReportStart() override;
    reports::ToolbarMember toolbarMember() const override;

private:
    void layOutTargetPage();
    void fillZones();
    void fillResults();
    void fillAxisCaptions();
};
