#include "mainwindow/Module1_TestList.h"

#include <QDir>

#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Dora.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/TestList.h"
#include "store/TimeText.h"

namespace Module1 {

namespace {

constexpr std::uint32_t kAlternateRow = 14737632;
constexpr std::uint32_t kPreRegistered = 255;
constexpr std::uint32_t kRtCapture = 32768;
constexpr std::uint32_t kMeasured = 0;
constexpr std::uint32_t kGraphDate = 16711680;
constexpr std::uint32_t kChosenRow = platform::rgb(255, 224, 192);

std::uint32_t kindColour(store::TestFileKind kind) {
    switch (kind) {
        case store::TestFileKind::PreRegistered:
            return kPreRegistered;
        case store::TestFileKind::RtCapture:
            return kRtCapture;
        case store::TestFileKind::Measured:
            break;
    }
    return kMeasured;
}

void showFreeSpace(Form2& f) {
    platform::Label& caption = f.Label59[1];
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

}  // namespace

void History_Grid_Fill(const std::vector<store::TestListRow>& rows, int formatCount) {
    Form2& f = Forms::Form2();
    platform::VSFlexGrid& grid = *f.vsFlexGrid2;
    grid.setRedraw(false);
    grid.setCols(store::kTestListColumns);
    grid.setRows(int(rows.size()) + 1);
    f.History_Base_Names.clear();
    for (const store::TestListRow& row : rows) {
        f.History_Base_Names.push_back(row.baseName);
    }
    grid.setFormatString(store::historyGridFormat(formatCount, f.SSCommand1[5].enabled()));
    const int rowHeight = g_Screen_Mode == 0 ? 900 : 500;
    for (int r = 0; r < int(rows.size()); ++r) {
        const store::TestListRow& row = rows[r];
        grid.setRowHeight(r + 1, rowHeight);
        for (int c = 0; c < store::kTestListColumns; ++c) {
            grid.setTextMatrix(r + 1, c, row.cells[c]);
        }
        const std::uint32_t colour = kindColour(row.kind);
        for (int c = 1; c < store::kTestListColumns; ++c) {
            grid.setCellForeColorAt(r + 1, c, colour);
        }
        if (!row.cells[10].isEmpty()) {
            grid.setCellForeColorAt(r + 1, 10, kGraphDate);
        }
    }
    grid.setBackColorAlt(kAlternateRow);
    grid.setRowHeight(0, g_Screen_Mode == 0 ? 800 : 400);
    grid.setRedraw(true);
    f.Label59[0].setCaption(store::fileCountCaption(int(rows.size())));
}

void kensa_File_Show() {
    Form2& f = Forms::Form2();
    platform::VSFlexGrid& grid = *f.vsFlexGrid2;
    grid.clearCells();
    f.setMousePointer(platform::Form::Hourglass);
    const store::TestListing list = store::listTestFiles(g_Data_Folder, &f.History_List_Cache);
    g_List_File_Count = list.filesFound;
    if (list.filesFound <= 0) {
        f.setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    f.Label59[0].setCaption(store::fileCountCaption(list.filesFound));
    History_Grid_Fill(list.rows, list.filesFound);
    f.setMousePointer(platform::Form::DefaultPointer);
    showFreeSpace(f);
    if (list.lastRecord) {
        Test_Record = store::decodeTestRecord(*list.lastRecord);
        Test_Record.Patient_Name = QString(24, u' ');
    }
    platform::DoEvents();
}

void History_Fixed_Cells_Shade(std::uint32_t colour) {
    platform::VSFlexGrid& grid = *Forms::Form2().vsFlexGrid2;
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

void History_Row_Keep() {
    platform::VSFlexGrid& grid = *Forms::Form2().vsFlexGrid2;
    if (g_List_Reselect_Mode == 1 || g_List_Reselect_Mode == 2) {
        for (int r = 1; r < grid.rows(); ++r) {
            bool ok = false;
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

void History_Marks_Clear() {
    platform::VSFlexGrid& grid = *Forms::Form2().vsFlexGrid2;
    for (int r = 1; r < grid.rows() && !grid.textMatrix(r, 0).isEmpty(); ++r) {
        if (grid.cellBackColorAt(r, 1) == kChosenRow) {
            for (int c = 10; c >= 1; --c) {
                grid.setCellBackColorAt(r, c, platform::syscolor::kWindowBackground);
            }
        }
    }
}

void History_Row_Mark(int row) {
    platform::VSFlexGrid& grid = *Forms::Form2().vsFlexGrid2;
    if (row < 1 || row >= grid.rows()) {
        return;
    }
    grid.setRow(row);
    for (int c = 11; c >= 1; --c) {
        grid.setCellBackColorAt(row, c, kChosenRow);
    }
}

}  // namespace Module1
