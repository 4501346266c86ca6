/*
 * Keeps the history grid in step with the stored tests: it rebuilds the rows, shades the header
 * cells, restores the current row and paints or clears the chosen-row marks. The page methods do
 * the work on the grid, and the Module1 functions at the end forward to the page held by Form2, so
 * callers need no page of their own. History_Refresh chains the steps, which pass the current row
 * and list number through shared globals.
 */
#include <QDir>

#include "common/HistoryGlobals.h"
#include "common/ListFileCaption.h"
#include "common/MainWindowGlobals.h"
#include "common/SkipOnFailure.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryFrame.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "store/TestList.h"
#include "store/TimeText.h"

namespace {

// Black is set first so that the red of an earlier warning does not remain once there is room
// again. The room is measured for the program's current directory, not for the folder being
// listed.
void showFreeSpace(mainwindow::HistoryFrame& f) {
    platform::Label& caption = f.Label59()[1];
    caption.setForeColor(0);
    const QString drive = QDir::currentPath().left(1);
    const store::FreeSpaceCaption text =
        store::freeSpaceCaption(drive, platform::dora::DiskRoom(QDir::currentPath()));
    caption.setCaption(text.text);
    if (text.warning) {
        platform::Beep();
        caption.setForeColor(255);
    }
}

// Built anew for each call, since the enabled state of button 5 is read at that moment. The grid
// has to exist by then.
Module1::HistoryListView listView(mainwindow::HistoryFrame& f, mainwindow::HistoryPage& page) {
    return {f.window(),
            *page.vsFlexGrid2,
            f.Label59()[0],
            page.History_Base_Names,
            *page.History_List_Cache,
            page.SSCommand1[5].enabled()};
}

}  // namespace

namespace mainwindow {

void HistoryPage::History_Grid_Fill(const std::vector<store::TestListRow>& rows, int formatCount) {
    Module1::History_Grid_Fill(listView(f, *this), rows, formatCount);
}

// A rebuilt list may hold the opened test on another row (a file registered or deleted since):
// the captions that name it by its row follow it there.
void HistoryPage::kensa_File_Show() {
    if (Module1::History_List_Show(listView(f, *this))) {
        // Row 0 is the header, so a result above 0 means the opened test was found; otherwise both
        // captions keep their old text.
        if (const int opened = Module1::History_Row_Of(History_Base_Names, f.Label27()->caption());
            opened > 0) {
            for (const int i : {7, 8}) {
                f.Label59()[i].setCaption(
                    mainwindow::listFileCaptionWithRow(f.Label59()[i].caption(), opened));
            }
        }
        showFreeSpace(f);
        // Pending events are handled here, so other handlers may run before the caller continues.
        platform::DoEvents();
    }
}

// Shading row 0 through the current cell leaves the grid at row 0, column 0; a caller that needs
// the former row has to set it again, as History_Row_Keep does.
void HistoryPage::History_Fixed_Cells_Shade(std::uint32_t colour) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    grid.setRow(0);
    for (int c = 10; c >= 1; --c) {
        grid.setCol(c);
        grid.setCellBackColor(colour);
    }
    grid.setCol(0);
    for (int r = 0; r < grid.rows(); ++r) {
        grid.setCellBackColorAt(r, 0, colour);
    }
}

void HistoryPage::History_Row_Keep() {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    if (g_List_Reselect_Mode == 1 || g_List_Reselect_Mode == 2) {
        for (int r = 1; r < grid.rows(); ++r) {
            bool ok = false;
            // A blank or non-numeric cell fails the conversion and is passed over. The scan only
            // confirms that the number is listed, and the number itself is then the row index:
            // with 7, some row has to show 7 before row 7 becomes current.
            const int number = store::trimBlanks(grid.textMatrix(r, 0)).toInt(&ok);
            if (ok && number == g_List_Number) {
                grid.setRow(g_List_Number);
                g_Refresh_Row = g_List_Number;
            }
        }
    } else {
        grid.setRow(g_Refresh_Row);
    }
}

void HistoryPage::History_Marks_Clear() {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    // The filled rows end at the first empty number cell, and the colour of column 1 alone tells
    // whether a row is marked.
    for (int r = 1; r < grid.rows() && !grid.textMatrix(r, 0).isEmpty(); ++r) {
        if (grid.cellBackColorAt(r, 1) == Module1::kHistoryChosenRow) {
            for (int c = 10; c >= 1; --c) {
                grid.setCellBackColorAt(r, c, platform::syscolor::kWindowBackground);
            }
        }
    }
}

// Row 0 and rows past the end are ignored: with rows() at 5, only 1 to 4 are accepted. A valid row
// also becomes the current one.
void HistoryPage::History_Row_Mark(int row) {
    platform::VSFlexGrid& grid = *vsFlexGrid2;
    if (row < 1 || row >= grid.rows()) {
        return;
    }
    grid.setRow(row);
    for (int c = 11; c >= 1; --c) {
        grid.setCellBackColorAt(row, c, Module1::kHistoryChosenRow);
    }
}

}  // namespace mainwindow

void Module1::History_Grid_Fill(const std::vector<store::TestListRow>& rows, int formatCount) {
    Forms::Form2().history().History_Grid_Fill(rows, formatCount);
}

void Module1::kensa_File_Show() {
    Forms::Form2().history().kensa_File_Show();
}

void Module1::History_Fixed_Cells_Shade(std::uint32_t colour) {
    Forms::Form2().history().History_Fixed_Cells_Shade(colour);
}

void Module1::History_Row_Keep() {
    Forms::Form2().history().History_Row_Keep();
}

void Module1::History_Marks_Clear() {
    Forms::Form2().history().History_Marks_Clear();
}

// The order matters: the rebuild supplies the cells to shade, the shading moves the current row to
// 0, and only then is the row restored. Clearing the marks addresses cells directly and leaves
// that row alone.
void Module1::History_Refresh() {
    shell::skipOnFailure(Module1::kensa_File_Show);
    shell::skipOnFailure([] { Module1::History_Fixed_Cells_Shade(platform::colour::kLightGrey); });
    shell::skipOnFailure(Module1::History_Row_Keep);
    shell::skipOnFailure(Module1::History_Marks_Clear);
}

void Module1::History_Row_Mark(int row) {
    Forms::Form2().history().History_Row_Mark(row);
}
