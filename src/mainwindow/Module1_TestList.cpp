/*
 * Lists the test files of the data folder in a history grid and keeps sorting, marking and
 * choosing in step with it. History_List_Show scans the folder and hands the rows to
 * History_Grid_Fill, which also refills baseNames, where entry r - 1 is the file of grid row r. A
 * sort reorders that vector together with the rows. A press runs through History_Row_Choose, which
 * puts the file's identity into shared globals and returns its kind. The chosen row is known both
 * by g_List_Row and by its back colour, so code that moves rows has to look after both.
 */
#include "mainwindow/Module1_TestList.h"

#include <algorithm>

#include <QFile>

#include "common/HistoryGlobals.h"
#include "common/HistorySearch.h"
#include "common/LiveGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "patients/PatientFileChange.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/VSFlexGrid.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestList.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace Module1 {

namespace {

// Colours hold red in the lowest byte: 255 is pure red, 32768 (0x8000) a mid green, 14737632
// (0xE0E0E0) a light grey and 0xC0FFFF a light yellow.
constexpr std::uint32_t kAlternateRow = 14737632;
constexpr std::uint32_t kPreRegistered = 255;
constexpr std::uint32_t kRtCapture = 32768;
constexpr std::uint32_t kMeasured = 0;
constexpr std::uint32_t kChosenListRow = 0xC0FFFF;
constexpr std::uint32_t kSortOnText = 0x80;
constexpr std::uint32_t kSortOnHeader = 0x404040;
constexpr std::uint32_t kSortOffHeader = 0xC0C0C0;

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

}  // namespace

void History_Grid_Fill(const HistoryListView& view, const std::vector<store::TestListRow>& rows,
                       int formatCount, const HistoryGridLook& look) {
    platform::VSFlexGrid& grid = view.grid;
    // Redrawing stays off until the grid is complete, so the half-filled rows are not painted one
    // by one.
    grid.setRedraw(false);
    grid.setCols(store::kTestListColumns);
    // One row more than the data, since row 0 is the header; rows[0] therefore lands in grid row
    // 1.
    grid.setRows(int(rows.size()) + 1);
    // Refilled in the same order as the grid rows, because the other functions here find a row's
    // file by position alone.
    view.baseNames.clear();
    for (const store::TestListRow& row : rows) {
        view.baseNames.push_back(row.baseName);
    }
    grid.setFormatString(store::historyGridFormat(formatCount, view.fileOperationsEnabled));
    const int rowHeight = g_Screen_Mode == 0 ? 900 : 500;
    for (int r = 0; r < int(rows.size()); ++r) {
        const store::TestListRow& row = rows[r];
        grid.setRowHeight(r + 1, rowHeight);
        for (int c = 0; c < store::kTestListColumns; ++c) {
            grid.setTextMatrix(r + 1, c, row.cells[c]);
        }
        // With paintMeasured off, a measured row is skipped here and keeps the text colour the
        // grid gives it.
        if (row.kind != store::TestFileKind::Measured || look.paintMeasured) {
            const std::uint32_t colour = kindColour(row.kind);
            for (int c = 1; c <= look.kindColumns; ++c) {
                grid.setCellForeColorAt(r + 1, c, colour);
            }
        }
        // Comes after the kind colour, which with the default 11 columns has covered column 10
        // too; in the other order the date would lose its own colour.
        if (!row.cells[10].isEmpty()) {
            grid.setCellForeColorAt(r + 1, 10, look.graphDate);
        }
    }
    // The columns are as wide as their captions, which this font's digits and a full-length ID
    // or name outgrow: widen them to their texts so that every value shows whole.
    for (int c = 1; c < store::kTestListColumns; ++c) {
        grid.widenToTexts(c);
    }
    grid.setBackColorAlt(kAlternateRow);
    grid.setRowHeight(0, g_Screen_Mode == 0 ? 800 : 400);
    grid.setRedraw(true);
    view.countCaption.setCaption(store::fileCountCaption(int(rows.size())));
}

// Shows the hourglass for the length of the scan, and both ways out put the default pointer back.
bool History_List_Show(const HistoryListView& view) {
    view.grid.clearCells();
    view.form.setMousePointer(platform::Form::Hourglass);
    const store::TestListing list = store::listTestFiles(g_Data_Folder, &view.cache);
    g_List_File_Count = list.filesFound;
    if (list.filesFound <= 0) {
        // Nothing of an earlier listing stays: its names would choose files that are gone, and
        // its count would name them.
        view.baseNames.clear();
        // A caption that does not yet show a file count is left as it is; one that does is set to
        // zero.
        if (view.countCaption.caption().contains(QStringLiteral("ファイル数"))) {
            view.countCaption.setCaption(store::fileCountCaption(0));
        }
        view.form.setMousePointer(platform::Form::DefaultPointer);
        return false;
    }
    view.countCaption.setCaption(store::fileCountCaption(list.filesFound));
    History_Grid_Fill(view, list.rows, list.filesFound);
    // The scan reads each record into its own buffer: the shown test's record stays as it is.
    view.form.setMousePointer(platform::Form::DefaultPointer);
    return true;
}

// The grid returns, for each new data row, the row it came from, and everything tied to row
// numbers is moved by that. If rows A, B, C become C, A, B, the list is 3, 1, 2: baseNames follows
// to C, A, B, and a g_List_Row of 1 becomes 2.
int History_Grid_Sort(platform::VSFlexGrid& grid, std::vector<QString>& baseNames,
                      platform::Label& sortCaption) {
    const int column = grid.col();
    // Uses the toggle before it is turned over below, so it speaks of the sort about to be done.
    sortCaption.setVisible(!(g_Hist_Sort_Toggle == 0 && column == 0));
    const bool ascending = g_Hist_Sort_Toggle == 0;
    // The rows' own file names, and the chosen row, travel with their rows.
    const std::vector<int> from = grid.sort(ascending ? platform::VSFlexGrid::SortGenericAscending
                                                      : platform::VSFlexGrid::SortGenericDescending,
                                            column);
    std::vector<QString> sorted;
    int chosenRow = 0;
    int savedRow = 0;
    for (int r = 1; r < grid.rows() && r - 1 < int(from.size()); ++r) {
        const int old = from[std::size_t(r - 1)];
        // A source row without a name still adds an empty entry, so that the later names do not
        // slip up by one row.
        sorted.push_back(old >= 1 && old <= int(baseNames.size()) ? baseNames[std::size_t(old - 1)]
                                                                  : QString());
        chosenRow = old == g_List_Row ? r : chosenRow;
        savedRow = old == g_List_Saved_Row ? r : savedRow;
    }
    baseNames = sorted;
    // Zero means the remembered row was not among the sorted ones; the old number is then kept, as
    // is done for the saved row.
    if (chosenRow != 0) {
        g_List_Row = chosenRow;
    }
    if (savedRow != 0) {
        g_List_Saved_Row = savedRow;
    }
    g_Hist_Sort_Toggle = ascending ? 1 : 0;
    // The grid's current row is the one marked chosen, so that its band and the chosen row's
    // colour mark the same test.
    int marked = 0;
    // Looks at column 1 only, as marking a row colours that column too, and stops at the first
    // marked row.
    for (int r = 1; r < grid.rows() && marked == 0; ++r) {
        marked = grid.cellBackColorAt(r, 1) == kHistoryChosenRow ? r : 0;
    }
    // With no row marked, row 1 becomes current, or the header row when the grid holds no data.
    grid.setRow(marked != 0 ? marked : grid.rows() > 1 ? 1 : 0);
    grid.setCol(column);
    sortCaption.setCaption(mainwindow::sortCaption(grid.textMatrix(0, column), ascending));
    return marked;
}

// Turns a position into a grid row by adding one for the header: a name found at index 4 is row 5.
// Only the wanted name is trimmed, so a stored name has to match it exactly.
int History_Row_Of(const std::vector<QString>& baseNames, const QString& baseName) {
    const QString wanted = store::trimBlanks(baseName);
    if (wanted.isEmpty()) {
        return 0;
    }
    const auto at = std::find(baseNames.begin(), baseNames.end(), wanted);
    return at == baseNames.end() ? 0 : int(at - baseNames.begin()) + 1;
}

void History_Row_Reselect(platform::VSFlexGrid& grid, int row, const QString& title) {
    int n = row;
    // A row past the end falls back to the first: row 12 of a list with 8 data rows gives row 1.
    // If only the header is left, row 1 does not exist either and the next check ends the call.
    if (n >= grid.rows()) {
        n = 1;
        g_List_Saved_Row = 1;
    }
    // An emptied list has no row to select.
    if (n <= 0 || n >= grid.rows()) {
        return;
    }
    grid.setRow(n);
    // Read before the column is set to 1 at the end, so it holds the column that was current on
    // entry.
    g_List_Col = grid.col();
    g_List_Row = n;
    bool isNumber = false;
    const int number = store::trimBlanks(grid.textMatrix(n, 0)).toInt(&isNumber);
    // Text that is no number leaves g_List_Number at its earlier value.
    if (isNumber) {
        g_List_Number = number;
    }
    const std::uint32_t normal = store::trimBlanks(title) == QStringLiteral("[  検査履歴 リスト  ]")
                                     ? platform::syscolor::kWindowBackground
                                     : kChosenListRow;
    // The scan ends at the first row with an empty number cell, so marks below such a row are not
    // looked at.
    for (int r = 1; r < grid.rows() && !grid.textMatrix(r, 0).isEmpty(); ++r) {
        if (grid.cellBackColorAt(r, 1) == kHistoryChosenRow) {
            for (int c = 10; c >= 1; --c) {
                grid.setCellBackColorAt(r, c, normal);
            }
        }
    }
    grid.setRow(n);
    // Painted after the old marks are taken off; if the row was already marked, the loop above has
    // just cleared it.
    for (int c = 11; c >= 1; --c) {
        grid.setCellBackColorAt(n, c, kHistoryChosenRow);
    }
    grid.setCol(1);
}

void History_Header_Look(platform::VSFlexGrid& grid, bool sortOn) {
    const std::uint32_t text =
        sortOn ? platform::syscolor::kHighlightText : platform::syscolor::kWindowText;
    const std::uint32_t back = sortOn ? kSortOnHeader : kSortOffHeader;
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setCellForeColorAt(0, c, text);
        grid.setCellBackColorAt(0, c, back);
    }
}

// Any caption other than "Sort on" counts as off, so a switch with an empty caption is turned on
// by the first call. The caption is thus the only record of the state, and changing its wording
// would break the switch.
bool History_Sort_Switch(platform::VSFlexGrid& grid, platform::Label& sortSwitch,
                         platform::Label& sortCaption) {
    if (store::trimBlanks(sortSwitch.caption()) != QStringLiteral("Sort on")) {
        sortSwitch.setCaption(QStringLiteral("Sort on"));
        sortSwitch.setForeColor(kSortOnText);
        sortSwitch.setBackColor(kHistoryChosenRow);
        sortCaption.setCaption(QStringLiteral("Sort する項目名 を選択"));
        sortCaption.setVisible(true);
        sortCaption.setBackColor(kSortOnHeader);
        // Lets the new look of the switch be painted before the header cells are recoloured one at
        // a time.
        platform::DoEvents();
        History_Header_Look(grid, true);
        platform::DoEvents();
        return false;
    }
    sortSwitch.setCaption(QStringLiteral("Sort off"));
    sortSwitch.setForeColor(platform::colour::kBlack);
    sortSwitch.setBackColor(platform::syscolor::kButtonFace);
    // Hidden but not emptied: the text stays until the caller clears it.
    sortCaption.setVisible(false);
    History_Header_Look(grid, false);
    platform::DoEvents();
    return true;
}

// Calls the switch only while it is on, so that call can only turn it off. The result needs no
// check, and the caption is emptied here as the switch expects of its caller. When the sort is
// already off, nothing is touched.
void History_Sort_Reset(platform::VSFlexGrid& grid, platform::Label& sortSwitch,
                        platform::Label& sortCaption) {
    if (store::trimBlanks(sortSwitch.caption()) == QStringLiteral("Sort on")) {
        History_Sort_Switch(grid, sortSwitch, sortCaption);
        sortCaption.setCaption(QString());
    }
}

HistoryRowChoice History_Row_Choose(const platform::VSFlexGrid& grid, int row,
                                    const std::vector<QString>& baseNames) {
    // Key, name and base name are set first because the file name worked out below is made from
    // all three.
    g_File_Key = store::fileKeyNumber(store::trimBlanks(grid.textMatrix(row, 11)));
    g_File_Patient_Name = grid.textMatrix(row, 2);
    // A row beyond the names gets an empty base name instead of the one left by the previous
    // press.
    g_File_Base_Name =
        row >= 1 && row <= int(baseNames.size()) ? baseNames[std::size_t(row - 1)] : QString();
    const QString base =
        patients::chosenTestBaseName(g_File_Patient_Name, g_File_Key, g_File_Base_Name);
    g_Row_Kdf_Path = store::sampleFilePath(g_Data_Folder, base);
    const QString number = mainwindow::opening::rowNumberText(row);
    g_Row_Tip_Number_ID = QStringLiteral("番号: ") + number + QStringLiteral("    ") +
                          QStringLiteral("ＩＤ: ") + grid.textMatrix(row, 1);
    g_Row_Tip_Name_Date = QStringLiteral("名前: ") + grid.textMatrix(row, 2) +
                          QStringLiteral("    ") + QStringLiteral("検査日: ") +
                          grid.textMatrix(row, 6);
    const QString recordPath = store::recordFilePath(g_Data_Folder, base);
    store::Test_Record pressed;
    store::readTestRecordFile(recordPath, pressed);
    // The kind is judged from the record's test date and from which of the two files, record and
    // samples, exist on disk.
    return {number,
            mainwindow::opening::classifyPressedFile(pressed.Test_Date, QFile::exists(recordPath),
                                                     QFile::exists(g_Row_Kdf_Path))};
}

int History_Chosen_Row(const platform::VSFlexGrid& grid, const std::vector<QString>& baseNames) {
    // Key 0 together with a blank name means no test is chosen; either one alone still leads to a
    // search.
    if (g_File_Key == 0 && store::trimBlanks(g_File_Patient_Name).isEmpty()) {
        return 0;
    }
    const QString base =
        patients::chosenTestBaseName(g_File_Patient_Name, g_File_Key, g_File_Base_Name);
    // Bounded by both the grid and the names, as the two can differ in length.
    for (int r = 1; r < grid.rows() && r <= int(baseNames.size()); ++r) {
        if (baseNames[std::size_t(r - 1)] == base) {
            return r;
        }
    }
    return 0;
}

void History_Press_Clear() {
    g_Borg_Chest_Drawn = 0;
    g_Borg_Legs_Drawn = 0;
    g_File_Is_Pretest = 0;
    g_File_Is_Rt_Capture = 0;
}

void History_Range_Clear() {
    // An interval already set is kept; only zero is replaced, by 4 seconds.
    if (g_Sample_Interval == 0) {
        g_Sample_Interval = 4;
    }
    g_Range_Start = 0;
    g_Range_Start_Index = 0;
    g_Range_End_Index = 0;
}

// Only raises a flag and never lowers one, so History_Press_Clear has to run first or the previous
// file's kind would remain. A measured file raises neither.
void History_Kind_Take(mainwindow::opening::PressedFile kind) {
    if (kind == mainwindow::opening::PressedFile::PreRegistered) {
        g_File_Is_Pretest = 1;
    } else if (kind == mainwindow::opening::PressedFile::RtCapture) {
        g_File_Is_Rt_Capture = 1;
    }
}

}  // namespace Module1
