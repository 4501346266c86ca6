#pragma once

#include <cstdint>
#include <vector>

#include "store/TestList.h"

// The test-history list of the main window.
namespace Module1 {

// Fills Form2's history grid with `rows`, coloured by kind, and its file-count caption;
// `formatCount` is the count the column format is made for.
void History_Grid_Fill(const std::vector<store::TestListRow>& rows, int formatCount);

// Rebuilds Form2's history grid, its file-count and free-space captions from the test files of
// g_Data_Folder, after renaming older .PFL/.PDL files to .KPF/.KDF.
void kensa_File_Show();

// Shades the history grid's header row and number column in `colour`.
void History_Fixed_Cells_Shade(std::uint32_t colour);

// Selects the history row of the test that was shown (by its number g_List_Number when the list
// reselects by number, else the row g_Refresh_Row), keeping g_Refresh_Row on it.
void History_Row_Keep();

// Takes the chosen-row mark off every history row above the first empty one.
void History_Marks_Clear();
// Makes row the current row and marks it as the chosen one.
void History_Row_Mark(int row);

}  // namespace Module1
