/*
 * Brings the history list, the graphs and the shared state in line after a save attempt. The list
 * is reloaded before a row is selected, and the row is selected before it is coloured. Steps that
 * rest on the stored pair, such as the graph save, the removal of the pre-registered record and
 * the new analysis, run only when it was written.
 */
#include <QFile>
#include <QFileInfo>

#include "analysis/Module1_Analysis.h"
#include "common/HistoryGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "device/DownloadGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/Form7.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "patients/PatientGlobals.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace {

using shell::skipOnFailure;
using store::trimBlanks;

constexpr std::uint32_t kSelectedRow = platform::rgb(255, 224, 192);
using platform::colour::kWhite;

// With g_Refresh_Row at 4, mode 2 selects row 5 and mode 3 row 4; mode 1 ignores it and takes row
// 1. Any other mode leaves the selection alone.
void selectByMode(platform::VSFlexGrid& grid) {
    switch (g_List_Reselect_Mode) {
        case 1:
            grid.setRow(1);
            break;
        case 2:
            grid.setRow(g_Refresh_Row + 1);
            break;
        case 3:
            grid.setRow(g_Refresh_Row);
            break;
        default:
            break;
    }
}

}  // namespace

namespace live {

void LivePanel::liveSaveRefresh(const QString& baseName, bool written) {
    platform::VSFlexGrid& grid = *f.vsFlexGrid2();
    f.History_Refresh();
    skipOnFailure([&] { selectByMode(grid); });
    f.VSDraw1()->setBackColor(kWhite);
    f.VSDraw2()->setBackColor(kWhite);
    if (written) {
        g_Test_File = baseName;
        skipOnFailure([&] { WT_6mw_Graph_Save(); });
    }
    skipOnFailure([&] { grid.setRow(g_Saved_As_New == 1 ? 1 : g_Refresh_Row); });
    g_Range_Start_Index = 0;
    g_Range_End_Index = 0;
    g_Range_Start = 0;
    g_Plot_X_Built = 1;
    f.testData().Label14()->setCaption(trimBlanks(g_Download_Model));
    skipOnFailure([&] {
        // Counting down leaves the current cell in column 1 of the row just selected.
        for (int c = 11; c >= 1; --c) {
            grid.setCol(c);
            grid.setCellBackColor(kSelectedRow);
        }
    });
    const QString prereg = trimBlanks(g_Prereg_File);
    // The pre-registered record goes only once the new pair is on disk, so a failed save keeps
    // both the file and its name.
    if (written && !prereg.isEmpty()) {
        const QString path =
            store::recordFilePath(trimBlanks(g_Data_Folder), store::safeFileName(prereg));
        // The list is shown again only if a file was really removed.
        if (QFileInfo::exists(path) && QFile::remove(path)) {
            skipOnFailure([this] { f.kensa_File_Show(); });
        }
    }
    if (written) {
        g_Prereg_File.clear();
        // The shown test is the saved one now: no patient file waits for a download to take.
        g_File_Is_Pretest = 0;
        g_File_Is_Rt_Capture = 0;
    }
    g_Start_Time_Changed = 0;
    // The saved test is analysed as a stored one; the live pass's results give way to it.
    if (written) {
        skipOnFailure(Module1::Walk_Test_Analysis);
        skipOnFailure(Module1::Trend_Marker_Draw);
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

QString LivePanel::liveCommentText() {
    return Forms::Form7().Text1->text();
}

}  // namespace live
