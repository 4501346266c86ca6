/*
 * Fills the 30 lap rows of the shown test and the 30 grey rows of the compared one through one
 * shared method, and switches the grey cells on or off. That method first reads the lap times from
 * the test's slot, then works out length and speeds for each lap, and last writes them column by
 * column.
 */
#include <QString>
#include <array>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "reports/ActiveReport12.h"
#include "reports/LapReportRules.h"
#include "store/ParamGlobals.h"
#include "store/TimeText.h"

namespace {

using reports::labelName;

constexpr int r12LapsLapCount = 30;

}  // namespace

void ActiveReport12::fillLapRowCells(int lapTimeFirst, int lengthFirst, const QString& slotLength,
                                     int slot, bool trimLapTime) {
    // One entry more than there are laps, so that the index is the lap number, as in the table;
    // entry 0 stays unused. A lap that its step does not set remains an empty string and still
    // goes through lapRowTexts.
    std::array<QString, r12LapsLapCount + 1> laps;
    for (int lap = 1; lap <= r12LapsLapCount; ++lap) {
        step([&] {
            laps.at(lap) = g_Lap_Time_Table.at(std::size_t(slot)).at(std::size_t(lap));
            const QString caption = trimLapTime ? store::trimBlanks(laps.at(lap)) : laps.at(lap);
            label(labelName(lapTimeFirst + lap - 1)).setCaption(caption);
        });
    }
    std::array<reports::LapRowTexts, r12LapsLapCount + 1> rows;
    for (int lap = 1; lap <= r12LapsLapCount; ++lap) {
        rows.at(lap) = reports::lapRowTexts(laps.at(lap), slotLength);
    }
    // The order has to match the label blocks: for the shown test, length is 7600 to 7629, m/min
    // 7630 to 7659 and km/h 7660 to 7689.
    const QString reports::LapRowTexts::*columns[] = {&reports::LapRowTexts::length,
                                                      &reports::LapRowTexts::perMinute,
                                                      &reports::LapRowTexts::perHour};
    for (int c = 0; c < 3; ++c) {
        for (int lap = 1; lap <= r12LapsLapCount; ++lap) {
            step([&] {
                label(labelName(lengthFirst + r12LapsLapCount * c + lap - 1))
                    .setCaption(rows.at(lap).*columns[c]);
            });
        }
    }
}

void ActiveReport12::fillShownLaps() {
    fillLapRowCells(1300, 7600, g_Lap_Length, reports::kLapShownSlot, true);
}

// No_1 on the lap page is the shown test itself: its laps and its own lap length. A past test's
// laps are measured on the course it was walked on, as its slot keeps it.
void ActiveReport12::fillComparedLaps() {
    const int index = g_Lap_Cmp_Index;
    fillLapRowCells(2300, 8600, reports::lapComparedLength(index, g_Lap_Length, g_Lap_Length_Table),
                    reports::lapComparedSlot(index), false);
}

void ActiveReport12::showComparedLapCells(bool shown) {
    // The first labels of the four grey columns, as layOutComparedLapRows numbers them.
    for (const int first : {2300, 8600, 8630, 8660}) {
        for (int lap = 1; lap <= r12LapsLapCount; ++lap) {
            step([&] { label(labelName(first + lap - 1)).setVisible(shown); });
        }
    }
}
