#pragma once

// The test-history list of the main window.
namespace Module1 {

// Rebuilds Form2's history grid, its file-count and free-space captions from the test files of
// g_Data_Folder, after renaming older .PFL/.PDL files to .KPF/.KDF.
void kensa_File_Show();

}  // namespace Module1
