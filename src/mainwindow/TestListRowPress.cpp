/*
 * Handles a press on a test list: it takes the last press's state and highlight away, marks the
 * pressed row, and hands it to the owner and to Module1, which tells the kind of file. Refused
 * presses, an empty list and the header band end early, with the pointer put back.
 */
#include "mainwindow/TestListRowPress.h"

#include "common/HistoryGlobals.h"
#include "common/OpenedTestText.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/SearchKeys.h"
#include "store/TimeText.h"

using mainwindow::opening::PressedFile;
using store::trimBlanks;

namespace mainwindow {

TestListRowPress::TestListRowPress(TestListOwner& owner, bool scanToFirstColumn)
    : owner(owner), scanToFirstColumn(scanToFirstColumn) {}

int TestListRowPress::highlightClear() {
    platform::VSFlexGrid& grid = owner.listGrid();
    // setRow moves the current row along with the scan. With numbers in rows 1 to 3 and row 4
    // blank, it stops there and 4 is returned; with no blank row the last row is returned.
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setRow(r);
        if (scanToFirstColumn) {
            grid.setCol(1);
        }
        if (grid.textMatrix(r, 0).isEmpty()) {
            break;
        }
        if (grid.cellBackColorAt(r, 1) == opening::kPressedRowColour) {
            paintListRow(grid, r, opening::stripeColour(r, g_Selected_Folder_Listed));
        }
    }
    return grid.row();
}

void TestListRowPress::press() {
    platform::VSFlexGrid& grid = owner.listGrid();
    platform::Form& window = owner.listWindow();
    window.setMousePointer(platform::Form::Hourglass);
    Module1::History_Press_Clear();
    if (owner.pressRefused()) {
        window.setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    Module1::History_Range_Clear();
    if (grid.rows() <= 1) {
        window.setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    if (owner.pointerHeight() < grid.rowHeight(0)) {
        if (trimBlanks(owner.sortSwitch().caption()) == QStringLiteral("Sort on")) {
            owner.sortByHeader();
        }
        window.setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    g_List_Col = grid.col();
    // The row is read before highlightClear, which moves the grid's current row, and is set again
    // after it.
    const int row = grid.row();
    g_List_Row = row;
    g_List_Number = trimBlanks(grid.textMatrix(row, 0)).toInt();
    highlightClear();
    grid.setRow(row);
    paintListRow(grid, row, opening::kPressedRowColour);
    owner.rowPressed(row);

    const Module1::HistoryRowChoice choice =
        Module1::History_Row_Choose(grid, row, owner.listBaseNames());
    owner.rowCaption().setCaption(QStringLiteral("検査履歴 ファイル番号 = ") + choice.number);
    // Without a selected folder the copy and the delete button keep the state they had.
    if (!trimBlanks(owner.selectedFolder().caption()).isEmpty()) {
        owner.panelButtons()[1].setEnabled(true);
        owner.listButtons()[1].setEnabled(true);
    }
    Module1::History_Kind_Take(choice.kind);
    if (choice.kind == PressedFile::Invalid) {
        window.setMousePointer(platform::Form::DefaultPointer);
        storemessages::notify(QStringLiteral(" 選択データファイル"),
                              QStringLiteral("無効データファイル  "));
        owner.invalidFileNoticed();
        // Painted last, so that the broken colour replaces the pressed one after the owner's own
        // steps.
        paintListRow(grid, row, opening::kBrokenRowColour);
    }
    window.setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace mainwindow
