#pragma once

#include <QString>
#include <optional>

#include "reports/ReportWindow.h"

PEDION_DECLARE_FORM(ActiveReport4)

// The measurement data list: every n-th sample of the shown walk test or long recording, row
// number, SpO2, pulse rate and time of day, 40 rows in each of three column groups a page, under
// a header of the patient, the test times, the extremes and the print settings.
class ActiveReport4 : public reports::ReportWindow {
    Q_OBJECT
public:
    ActiveReport4();

    // The row shown in the first column group of the band being formatted; 0 at every start.
    int List_Row = 0;

protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;

private:
    // Page header, detail band and page footer (ActiveReport4_layout.cpp).
    void layOutPageHeader();
    void layOutDetail();
    void layOutPageFooter();
    // The header items from the source window and the parameter window
    // (ActiveReport4_header.cpp).
    void fillHeader();
    // The four labels of column group g (0 to 2) with row k of the print arrays, empty past the
    // last of `rows` rows.
    void fillGroup(int g, int k, double rows, std::optional<int> reference);
};
