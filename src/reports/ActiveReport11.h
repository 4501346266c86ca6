#pragma once

#include "reports/ItemReport.h"

namespace reports::recovery_report {
struct TableColumn;
struct TableRows;
}  // namespace reports::recovery_report

PEDION_DECLARE_FORM(ActiveReport11)

// The recovery-time report: the SpO2 and pulse-rate recovery times of the shown test and up to
// nine compared tests, and their correlation with the walking distance.
class ActiveReport11 : public reports::ItemReport {
    Q_OBJECT
public:
    ActiveReport11();

protected:
    void ActiveReport_ReportStart() override;

private:
    void layOutTableRows(const reports::recovery_report::TableRows& rows);
    void layOutRecoveryBlock();
    void layOutRecoveryGraph();
    void layOutDistanceTable();
    void layOutDistanceGraph();

    void fillTable(const reports::recovery_report::TableColumn* columns);
    void fillRecoveryAxis();
    void fillMarks(int markFirst, int sourceFirst, int sourceStep);
    void fillDistanceAxes();
    void fillDistanceLines();
    void fillComparedTest();
};
