#pragma once

#include <cstdint>
#include <vector>

#include "common/OpenedTestText.h"
#include "store/TestList.h"

namespace platform {
class Form;
class Label;
class VSFlexGrid;
}  // namespace platform

// The test-history list of the main window and of the long-recording window: one listing of the
// data folder, shown in either window's grid.
namespace Module1 {

// The back colour of a history row marked as the chosen one.
inline constexpr std::uint32_t kHistoryChosenRow = 0xC0E0FF;

// The parts of a window that show a history list.
struct HistoryListView {
    platform::Form& form;
    platform::VSFlexGrid& grid;
    // "ファイル数 〔　n  〕" once the folder is listed.
    platform::Label& countCaption;
    // The listed files' own names, one per data row in the grid's order.
    std::vector<QString>& baseNames;
    store::TestListCache& cache;
    // Whether the file-operations button is enabled, which gives the grid its taller height.
    bool fileOperationsEnabled = false;
};

// How the rows are coloured: the kind colour (red pre-registered, green RT-capture, black
// otherwise) in columns 1 to kindColumns, and the graph date of column 10 in graphDate.
struct HistoryGridLook {
    int kindColumns = 11;
    // Whether a measured test's row is painted black, or keeps the grid's own text colour.
    bool paintMeasured = true;
    std::uint32_t graphDate = 0xFF0000;
};

// Fills the view's grid with `rows` and its count caption; `formatCount` is the count the
// column format is made for.
void History_Grid_Fill(const HistoryListView& view, const std::vector<store::TestListRow>& rows,
                       int formatCount, const HistoryGridLook& look = {});
// The same in Form2's history grid.
void History_Grid_Fill(const std::vector<store::TestListRow>& rows, int formatCount);

// Rebuilds the view's grid and count caption from the test files of g_Data_Folder, after
// renaming older .PFL/.PDL files to .KPF/.KDF; g_List_File_Count counts the .KPF files found.
// Returns false, with the grid emptied and the caption kept, when the folder has none; else the
// caller lets the pending events run once it has finished the list.
bool History_List_Show(const HistoryListView& view);

// Rebuilds Form2's history grid, its file-count and free-space captions.
void kensa_File_Show();

// Sorts the data rows of grid by its current column, ascending and descending in turn with the
// shared g_Hist_Sort_Toggle, carrying baseNames along, and describes the order in sortCaption,
// which stays hidden only for an ascending sort by number (the order of a fresh list). The row
// marked chosen becomes the grid's current row wherever it went; with none, row 1 does. Returns
// the row marked chosen, 0 when none is.
int History_Grid_Sort(platform::VSFlexGrid& grid, std::vector<QString>& baseNames,
                      platform::Label& sortCaption);

// The data row that lists the test of file base name `baseName`, 0 when none does.
int History_Row_Of(const std::vector<QString>& baseNames, const QString& baseName);

// Selects data row `row` of grid again after a rebuild (row 1, and g_List_Saved_Row 1, when the
// list is shorter), sets g_List_Col, g_List_Row and g_List_Number from it and marks it as the
// chosen row; rows marked before go back to light yellow, or to the window colour while the list
// is titled "[  検査履歴 リスト  ]". Row 0 selects nothing.
void History_Row_Reselect(platform::VSFlexGrid& grid, int row, const QString& title);

// The header row's text and back colours: the sort switch's "Sort on" or "Sort off" look.
void History_Header_Look(platform::VSFlexGrid& grid, bool sortOn);

// The sort switch sortSwitch ("Sort off" / "Sort on") turned over, with its look, the header
// row's and the sort caption's. Returns true when it was turned off: the caller then shows the
// list unsorted again and empties the sort caption.
bool History_Sort_Switch(platform::VSFlexGrid& grid, platform::Label& sortSwitch,
                         platform::Label& sortCaption);

// The sort switch turned off, if it is on, and the sort caption emptied: a list rebuilt in its
// own order, newest first, is described by no sort.
void History_Sort_Reset(platform::VSFlexGrid& grid, platform::Label& sortSwitch,
                        platform::Label& sortCaption);

// Shades the history grid's header row and number column in `colour`.
void History_Fixed_Cells_Shade(std::uint32_t colour);

// Selects the history row of the test that was shown (by its number g_List_Number when the list
// reselects by number, else the row g_Refresh_Row), keeping g_Refresh_Row on it.
void History_Row_Keep();

// Takes the chosen-row mark off every history row above the first empty one.
void History_Marks_Clear();
// The history list rebuilt after a written file: listed again, its fixed cells shaded light grey,
// the shown test's row kept and the chosen-row marks taken off, each step on its own.
void History_Refresh();
// Makes row the current row and marks it as the chosen one.
void History_Row_Mark(int row);

// A press on history row `row`: the chosen file's name, key, own base name and sample path, the
// row's tips, and the kind of the file by its record (read apart, so the shown test's record
// stays what a save writes). Returns the row's number text and the file's kind.
struct HistoryRowChoice {
    QString number;
    mainwindow::opening::PressedFile kind;
};
HistoryRowChoice History_Row_Choose(const platform::VSFlexGrid& grid, int row,
                                    const std::vector<QString>& baseNames);

// The row of grid that lists the chosen test (g_File_Patient_Name, g_File_Key and
// g_File_Base_Name), found by its own file name; 0 when no row lists it. A sort or a refill
// moves the test to another row, and the file operations act on the test, never on a row
// number.
int History_Chosen_Row(const platform::VSFlexGrid& grid, const std::vector<QString>& baseNames);

// What a press on a history row clears first: no Borg marks drawn, no file kind. The shown
// test's rest shortfall stays for its save; an opening clears it.
void History_Press_Clear();
// The interval (4 s when there is none) and no range, as a chosen row starts.
void History_Range_Clear();
// The chosen file's kind into the pre-registered and RT-capture flags.
void History_Kind_Take(mainwindow::opening::PressedFile kind);

}  // namespace Module1
