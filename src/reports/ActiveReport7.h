#pragma once

#include "reports/LayoutReport.h"

PEDION_DECLARE_FORM(ActiveReport7)

// The walk-test analysis report II beside the compared past test: each item of the shown test
// with the compared test's item in grey on the line below, the results table of both and the
// legend.
class ActiveReport7 : public reports::LayoutReport {
    Q_OBJECT
public:
    ActiveReport7();

protected:
    void ActiveReport_ReportStart() override;
    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;

private:
    // The page of the shown test: title band, header, items, walk block, results table, graphs,
    // comment and footer (ActiveReport7_layout.cpp), filled by ActiveReport7_shown.cpp.
    void layOutShownTest();
    void fillShownTest();
    // The compared past test's cells in grey and the legend (ActiveReport7_compared_layout.cpp),
    // filled, or hidden while no past test is loaded, by ActiveReport7_compared.cpp.
    void layOutComparedTest();
    void fillComparedTest();

    // The compared test's steps (ActiveReport7_compared.cpp).
    void showAndSet(int number, const QString& text);
    void fillLapAverages();
    void fillComparedWalk();
    void fillComparedLapsAndItems();
    void fillComparedTimesAndValues();
    void fillComparedResults();
    void hideComparedTest();
    void fillComparedLegend();

    // The shown test's fill steps in the order the page is filled (ActiveReport7_shown.cpp).
    void fillShownPictures();
    void fillShownHeader();
    void fillShownItems();
    void fillShownWalk();
    void fillShownResults();
};
