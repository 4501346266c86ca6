#pragma once

#include <functional>

#include "reports/ReportWindow.h"

namespace platform {
class VSFlexGrid;
}

PEDION_DECLARE_FORM(ActiveReport3)

// The printed test-history list: the rows of a history grid, 60 to a page, each row coloured by
// its test date.
class ActiveReport3 : public reports::ReportWindow {
    Q_OBJECT
public:
    ActiveReport3();

    // The list to print: the grid of the window whose print button opened the report and its
    // row count. The main window's list unless a caller names its own.
    void setList(const platform::VSFlexGrid* grid, int rowCount);

    int List_Row = 0;
    int Page_Row = 0;
    int List_End_Printed = 0;

protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;

private:
    const platform::VSFlexGrid* m_listGrid = nullptr;
    int m_listCount = -1;
    // The rows this run prints; lowered when the next-to-last row has no ID.
    int m_rowsToPrint = 0;
};
