#include <QFile>

#include "common/HistoryGlobals.h"
#include "common/OpenedTestText.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "live/LivePanel.h"
#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/SearchKeys.h"
#include "patients/PatientFileChange.h"
#include "platform/Beep.h"
#include "platform/KeyCodes.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

using mainwindow::opening::PressedFile;
using store::trimBlanks;

namespace mainwindow {

void HistoryPage::wireHistoryOpen() {
    // The header lines of an opened test and the read-out captions it empties.
    for (const int i : {4, 5, 6, 13, 14}) {
        if (!f.Label11().contains(i)) {
            f.Label11().add(i, new platform::Label(&f.window()));
        }
    }
    for (const int i : {12, 13}) {
        if (!f.Label46().contains(i)) {
            f.Label46().add(i, new platform::Label(&f.window()));
        }
    }
    connect(vsFlexGrid2, &platform::VSFlexGrid::MouseMove, this,
            &HistoryPage::vsFlexGrid2_MouseMove);
    connect(vsFlexGrid2, &platform::VSFlexGrid::MouseDown, this,
            &HistoryPage::vsFlexGrid2_Row_Press);
    connect(vsFlexGrid2, &platform::VSFlexGrid::KeyDown, this, &HistoryPage::vsFlexGrid2_KeyDown);
    connect(vsFlexGrid2, &platform::VSFlexGrid::DblClick, &f.window(),
            [this] { f.vsFlexGrid2_Row_Open(); });
}

void HistoryPage::vsFlexGrid2_MouseMove(int /*Button*/, int /*Shift*/, double /*X*/, double Y) {
    f.Grid_Mouse_Y() = mainwindow::gridPointerMoved(Y, f.Label59()[2]);
}

// Takes the highlight off the rows above the first one without a number; the grid's current
// row is left where the scan stopped, which bounds the arrow keys. Returns that row.
int HistoryPage::History_Highlight_Clear() {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    int r = 1;
    for (; r < grid.rows(); ++r) {
        grid.setRow(r);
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

// A press selects the row's test and tells what kind of file it is; a press on the header band
// sorts the list instead.
void HistoryPage::vsFlexGrid2_Row_Press(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    f.window().setMousePointer(platform::Form::Hourglass);
    Module1::History_Press_Clear();
    if (trimBlanks(f.live().SSCommand2->caption()) != QStringLiteral("開 始")) {
        platform::Beep();
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    Module1::History_Range_Clear();
    if (grid.rows() <= 1) {
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    if (f.Grid_Mouse_Y() < grid.rowHeight(0)) {
        if (trimBlanks(f.Label59()[2].caption()) == QStringLiteral("Sort on")) {
            Kensa_Rireki_Sort();
        }
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    g_List_Col = grid.col();
    const int row = grid.row();
    g_List_Row = row;
    g_List_Number = trimBlanks(grid.textMatrix(row, 0)).toInt();
    History_Highlight_Clear();
    grid.setRow(row);
    mainwindow::paintListRow(grid, row, mainwindow::opening::kPressedRowColour);

    g_List_Saved_Row = row;
    // A chosen row may be copied or deleted again after a refused copy or a folder change.
    SSCommand1[1].setEnabled(true);
    SSCommand25[1].setEnabled(true);
    const Module1::HistoryRowChoice choice =
        Module1::History_Row_Choose(grid, row, History_Base_Names);
    f.Label46()[19].setCaption(QStringLiteral("検査履歴 ファイル番号 = ") + choice.number);
    if (!trimBlanks(f.Label55()->caption()).isEmpty()) {
        SSCommand1[1].setEnabled(true);
    }
    Module1::History_Kind_Take(choice.kind);
    if (choice.kind == PressedFile::Invalid) {
        f.window().setMousePointer(platform::Form::DefaultPointer);
        storemessages::notify(QStringLiteral(" 選択データファイル"),
                              QStringLiteral("無効データファイル  "));
        mainwindow::paintListRow(grid, row, mainwindow::opening::kBrokenRowColour);
        return;
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// Enter opens the current row; the arrow keys move the highlight with the row the grid moves to.
void HistoryPage::vsFlexGrid2_KeyDown(int& KeyCode, int /*Shift*/) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    if (KeyCode == platform::keys::kEnter) {
        g_List_Col = grid.col();
        f.vsFlexGrid2_Row_Open();
        return;
    }
    if (KeyCode != platform::keys::kUp && KeyCode != platform::keys::kDown) {
        return;
    }
    const int current = grid.row();
    const int lastRow = History_Highlight_Clear();
    const int step = KeyCode == platform::keys::kUp ? -1 : 1;
    mainwindow::paintListRow(grid, mainwindow::opening::arrowTarget(current, step, lastRow),
                             mainwindow::opening::kPressedRowColour);
    grid.setRow(current);
}

}  // namespace mainwindow
