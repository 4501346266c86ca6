#pragma once

#include "reports/ReportWindow.h"

PEDION_DECLARE_FORM(ActiveReport22)

// The one-hour graphs of the long recording shown: one band per hour panel of the window, with
// its three strips, their scales and the time axis, seven bands a page.
class ActiveReport22 : public reports::ReportWindow {
    Q_OBJECT
public:
    ActiveReport22();

    // The hour panel of the band being formatted.
    int Hour_Index = 0;

protected:
    // Placed once by its start, not on every activation.
    void ActiveReport_Activate() override {}
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;

private:
    // The page header, the band and the page footer (ActiveReport22_layout.cpp).
    void layOutPageHeader();
    void layOutBand();
    void layOutPageFooter();
    // The PDF tool (ActiveReport22_pdf.cpp).
    void exportPdf();
};
