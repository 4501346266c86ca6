#include <algorithm>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/LauncherRequests.h"
#include "common/PastTestFile.h"
#include "common/SkipOnFailure.h"
#include "graphs/PastGraphGlobals.h"
#include "mainwindow/CompareFrame.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/PastTestList.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace mainwindow {

// The print run's reload of the compared test the lap page shows, so that the reports draw it.
void ComparePanel::WDSP() {
    f.window().setMousePointer(platform::Form::Hourglass);
    platform::VSFlexGrid& grid = *vsFlexGrid1;
    int ticked = 0;
    if (g_Cmp_Count != 0) {
        for (int r = 1; r < grid.rows(); ++r) {
            grid.setRow(r);
            grid.setCol(1);
            if (grid.cellBackColor() == mainwindow::kPastRowTickColour && ++ticked <= 10) {
                Cmp_Row_Keys[std::size_t(ticked)] = store::trimBlanks(grid.textMatrix(r, 7));
                Cmp_Row_Names[std::size_t(ticked)] = store::trimBlanks(grid.textMatrix(r, 2));
            }
        }
    }
    // Without a choice among the ticked rows the test loaded last is taken in again rather than
    // whichever test an earlier print run named, so that the report's legend names what it
    // prints. With no row ticked the test already named stays.
    const int slot =
        mainwindow::reloadedPastSlot(g_Lap_Cmp_Index, std::min(ticked, 10), g_Cmp_Load_Index);
    if (slot >= 1) {
        const std::size_t i = std::size_t(slot);
        bool number = false;
        const double key = Cmp_Row_Keys[i].toDouble(&number);
        if (number) {
            g_Past_File_Key = key;
        }
        g_Past_File_Name = Cmp_Row_Names[i];
    }

    store::Test_Record record;
    if (Past_Test_Take_In(-1, record) != PastLoad::Loaded) {
        return;
    }
    shell::skipOnFailure([&record] { launcher::Label15()[12].setCaption(record.Test_Date); });
    g_Cmp_Start_Time = record.Start_Time;
    g_Cmp_End_Time = record.End_Time;
    g_Cmp_Lap_Length = record.Lap_Length;

    // The compared test's averages on its own course.
    std::array<QString, 30> laps;
    for (int i = 0; i < 30; ++i) {
        laps[std::size_t(i)] = g_Cmp_Lap_Time[std::size_t(i + 1)];
    }
    const mainwindow::LapAverageCaptions averages =
        mainwindow::lapAverageCaptionsOnCourse(laps, record.Lap_Length);
    f.Label25()[9].setCaption(averages.lapTime);
    f.Label25()[8].setCaption(averages.perMinute);
    f.Label25()[7].setCaption(averages.perHour);

    const bool legs = std::any_of(g_Cmp_Borg_Legs.begin(), g_Cmp_Borg_Legs.end(),
                                  [](double v) { return v != 0; });
    Cmp_Readouts_Show(legs);
    Past_Test_Draw();
}

}  // namespace mainwindow
