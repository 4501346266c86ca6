#pragma once

// The walk-test analysis of the shown test, the window it analyses and the recovery against an
// edited rest reference.
namespace Module1 {

// Analyses the shown test's window and publishes every result in the result labels.
void Walk_Test_Analysis();
// Recomputes the recovery of the quantity whose edit flag is set against its edited reference.
void Baseline_Select();
// The window's extremes, the standard-line level, the measuring and analysis times and the
// recording header.
void MinMax_Header_Show();
// Cuts the walk-test window out of the shown recording around g_Walk_Start_Time.
void Walk_Window_Make();
// Puts the series back as they were before a walk-stop fill, when one was made.
void Walk_Stop_Fill_Undo();

}  // namespace Module1
