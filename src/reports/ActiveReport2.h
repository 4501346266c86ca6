#pragma once

#include "reports/ReportWindow.h"

PEDION_DECLARE_FORM(ActiveReport2)

// The printed help page: the help window's heading and its lines, 50 to a page, each in the
// line's colour, up to the line "END".
class ActiveReport2 : public reports::ReportWindow {
    Q_OBJECT
public:
    ActiveReport2();

    // The next help line to print, and whether the line printed last ended a page.
    int Help_Line_No = 0;
    int Help_Page_Broken = 0;

protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;
};
