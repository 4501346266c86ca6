#pragma once

// Loading the open test's record into the analysis state of the main window.
namespace Module1 {

// Reads the record file of g_Test_File into Test_Record and restores from it the saved analysis
// state (program-wide values, the rest marks in the series) and the main window's lap-length,
// phase and axis captions. A record outside the loader's limits ends the load at that step.
void Test_File_Load();

}  // namespace Module1
