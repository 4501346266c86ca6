#pragma once

#include "reports/ItemReport.h"

PEDION_DECLARE_FORM(ActiveReport15)

// The walking-distance report: the distances of the shown test and up to nine compared tests
// beside the distance comparison graph.
class ActiveReport15 : public reports::ItemReport {
    Q_OBJECT
public:
    ActiveReport15();

protected:
    void ActiveReport_ReportStart() override;

private:
    void layOutDistancePage();
    void fillTable();
    void fillAxisCaptions();
};
