#pragma once

#include <QString>

#include "reports/ItemReport.h"

PEDION_DECLARE_FORM(ActiveReport12)

// The lap-time and walking-speed report: 30 laps of the shown test with their speeds, the lap
// graph, the averages and standards, and the lap page's compared test in grey.
class ActiveReport12 : public reports::ItemReport {
    Q_OBJECT
public:
    ActiveReport12();

protected:
    void ActiveReport_ReportStart() override;

private:
    void layOutLapTable();
    void layOutComparedLapRows();
    void layOutLapGraph();
    void layOutSummary();
    void layOutUnusedControls();

    void fillLapPictures();
    void fillShownLaps();
    void fillGraphCaptions();
    void fillShownSummary();
    // True when the lap page names a compared test: its averages, then its grey rows.
    bool lapComparisonChosen();
    void fillComparedSummary();
    void showComparedLapCells(bool shown);
    void fillComparedLaps();
    void fillWithoutComparison();
    // The 30 rows of one test from its slot of the lap-time table: lap time, then the lap
    // length, m/min and km/h cells (numbered on from `lengthFirst` in steps of 30).
    void fillLapRowCells(int lapTimeFirst, int lengthFirst, const QString& slotLength, int slot,
                         bool trimLapTime);
};
