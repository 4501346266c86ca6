#pragma once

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

}  // namespace Module1
