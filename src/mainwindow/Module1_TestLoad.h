#pragma once

// Loading the open test's record into the analysis state of the main window.
namespace Module1 {

// Reads the record file of g_Test_File into Test_Record and restores from it the saved analysis
// state (program-wide values, the rest marks in the series) and the main window's lap-length,
// phase and axis captions. A record outside the loader's limits ends the load at that step.
void Test_File_Load();

// The same restore from the shown test in memory (Test_Record), over the walk-test window shown:
// what a reload takes back after the parameters or a comparison changed the program-wide values.
void Shown_Test_Reload();

}  // namespace Module1
