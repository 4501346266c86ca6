#pragma once

// Program-wide state of the trend drawing shared with the comparison of past tests.

// 1 while the past-test list loads its selected tests for comparison.
extern int g_Cmp_Loading;
// 1 when several past tests are compared, 0 for one.
extern int g_Multi_Select;
// The largest sample count drawn since the comparison's selection mode last changed.
extern int g_Max_Sample_Count;
// 1 only while the graph-creation button redraws the trend: no walk-stop band then.
extern int g_No_Break_Draw;
// 1 when the trend drawing during comparison loading found a recovery point of the shown test
// beyond the protocol or missing, and stretched the window for it.
extern int g_Recovery_Past_Window;

// 1 while the past-test list redraws the shown test: the Borg overlay leaves out the phase lines.
extern int g_Past_List_Redraw;
// The first sample of the walk-test window of a test opened from a history list, and the plot
// offset of that window in the whole-span view.
extern int g_Opened_Window_First;
extern int g_Plot_Window_Offset;

// The walk-test graph: 1 while it shows the whole recording instead of the walk-test window.
extern int g_Full_Span_View;
// The range selection, the invalid-data flag and the report drawing mode.
extern int g_Range_State;
extern int g_Range_End_Sample;
extern int g_Data_File_Invalid;
extern int g_Print_Drawing;

// The x extent of the trend-marker drawing, read by the deferred redraw of an opened test.
extern double g_Trend_X_Extent;
// The range selection's start and end.
extern int g_Range_Start_Index;
extern int g_Range_End_Index;
extern int g_Range_Start;
// 1 once the walk-test graph is made from the shown recording.
extern int g_Walk_Graph_Made;
