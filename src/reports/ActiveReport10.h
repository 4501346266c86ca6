#pragma once

#include "reports/LayoutReport.h"

PEDION_DECLARE_FORM(ActiveReport10)

// The one-page SpO2 and pulse-rate report of the long recording shown: header, statistics,
// thresholds and counts, the window's graphs as drawn when the report starts, the comment.
class ActiveReport10 : public reports::LayoutReport {
    Q_OBJECT
public:
    ActiveReport10();

protected:
    void ActiveReport_ReportStart() override;
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;

private:
    // The captions, rules and frames that print as they stand (ActiveReport10_layout.cpp), and
    // the cells and pictures the start fills (ActiveReport10_cells_layout.cpp).
    void layOutCaptions();
    void layOutRules();
    void layOutCells();
    // The filling steps (ActiveReport10_fill.cpp).
    void fillPictures();
    void fillDeclineDisplay();
    void fillHeader();
    void fillStatistics();
};
