#include <QFile>

#include "common/HistoryGlobals.h"
#include "common/OpenedTestText.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/SearchKeys.h"
#include "patients/PatientFileChange.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

using longrec::ListPage;

using mainwindow::opening::PressedFile;
using store::trimBlanks;

void ListPage::vsFlexGrid2_MouseMove(int /*Button*/, int /*Shift*/, double /*X*/, double Y) {
    Grid_Mouse_Y = mainwindow::gridPointerMoved(Y, Label59[2]);
}

// Takes the highlight off the rows above the first one without a number; the grid's current row
// is left where the scan stopped, which bounds the arrow keys. Returns that row.
int ListPage::History_Highlight_Clear() {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setRow(r);
        grid.setCol(1);
        if (grid.textMatrix(r, 0).isEmpty()) {
            break;
        }
        if (grid.cellBackColorAt(r, 1) == mainwindow::opening::kPressedRowColour) {
            mainwindow::paintListRow(
                grid, r, mainwindow::opening::stripeColour(r, g_Selected_Folder_Listed));
        }
    }
    return grid.row();
}

// Enter opens the current row; the arrow keys move the highlight along with the row the grid
// moves to.
void ListPage::vsFlexGrid2_KeyDown(int& KeyCode, int /*Shift*/) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    if (KeyCode == platform::keys::kEnter) {
        g_List_Col = grid.col();
        f.vsFlexGrid2_Row_Open();
        return;
    }
    if ((KeyCode != platform::keys::kUp && KeyCode != platform::keys::kDown) || grid.rows() <= 1) {
        return;
    }
    const int current = grid.row();
    const int lastRow = History_Highlight_Clear();
    const int step = KeyCode == platform::keys::kUp ? -1 : 1;
    mainwindow::paintListRow(grid, mainwindow::opening::arrowTarget(current, step, lastRow),
                             mainwindow::opening::kPressedRowColour);
    grid.setRow(current);
}

// A press on a data row chooses its test and tells what kind of file it is; a press on the
// header band sorts the list while the sort switch is on. A press never deletes: a test that
// lacks a file is reported and marked, and its files are left to the delete button.
void ListPage::vsFlexGrid2_MouseDown(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    f.setMousePointer(f.Hourglass);
    Module1::History_Press_Clear();
    Module1::History_Range_Clear();
    if (grid.rows() <= 1) {
        f.setMousePointer(f.DefaultPointer);
        return;
    }
    if (Grid_Mouse_Y < grid.rowHeight(0)) {
        if (trimBlanks(Label59[2].caption()) == QStringLiteral("Sort on")) {
            Kensa_Rireki_Sort();
        }
        f.setMousePointer(f.DefaultPointer);
        return;
    }
    g_List_Col = grid.col();
    const int row = grid.row();
    g_List_Row = row;
    g_List_Number = trimBlanks(grid.textMatrix(row, 0)).toInt();
    History_Highlight_Clear();
    grid.setRow(row);
    mainwindow::paintListRow(grid, row, mainwindow::opening::kPressedRowColour);
    grid.setCol(1);

    const Module1::HistoryRowChoice choice =
        Module1::History_Row_Choose(grid, row, History_Base_Names);
    Label46[19].setCaption(QStringLiteral("検査履歴 ファイル番号 = ") + choice.number);
    if (!trimBlanks(Label55->caption()).isEmpty()) {
        SSCommand25[1].setEnabled(true);
        SSCommand1[1].setEnabled(true);
    }
    Module1::History_Kind_Take(choice.kind);
    if (choice.kind == PressedFile::Invalid) {
        f.setMousePointer(f.DefaultPointer);
        storemessages::notify(QStringLiteral(" 選択データファイル"),
                              QStringLiteral("無効データファイル  "));
        platform::DoEvents();
        mainwindow::paintListRow(grid, row, mainwindow::opening::kBrokenRowColour);
    }
    f.setMousePointer(f.DefaultPointer);
}
