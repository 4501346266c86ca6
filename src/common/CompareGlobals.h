#pragma once

#include <QSet>
#include <QString>
#include <array>

// Program-wide state of the history list and of the past tests compared with the shown test.

// The lap times of the tests on the lap page: slot 11 the shown test, slots 1 to 10 the compared
// tests, laps 0 to 31 (lap 0 stays empty).
extern std::array<std::array<QString, 32>, 12> g_Lap_Time_Table;
// The lap length (metres, trimmed) each past test of g_Lap_Time_Table was walked on, by slot.
extern std::array<QString, 12> g_Lap_Length_Table;
// Whether the lap page compares with all compared tests (0) or with one (1).
extern int g_Lap_Ref_Mode;

// The compared test being loaded: its walking distance and speeds, its lap times 1 to 30 (index
// 0 unused) and the lap form.
extern QString g_Cmp_Walk_Dist_Text;
extern QString g_Cmp_Speed_Mmin;
extern QString g_Cmp_Speed_Kmh;
extern std::array<QString, 31> g_Cmp_Lap_Time;
extern QString g_Cmp_Lap_Form;

// The walking distance, reference distance, achievement (tests 0 to 10) and the test dates
// (tests 0 to 30) of the history graphs.
extern std::array<QString, 11> g_Hist_Walk_Dist;
extern std::array<QString, 11> g_Hist_Ref_Dist;
extern std::array<QString, 11> g_Hist_Achievement;
extern std::array<QString, 31> g_Hist_Test_Date;

// The past-test list: which rows are ticked (by row number), the ticks in order as "@nnnn"
// tokens, the token of the last press, the pressed row, and the index of the compared test the
// graphs draw.
extern std::array<int, 501> g_Cmp_Row_Selected;
extern QString g_Cmp_Selection;
extern QString g_Cmp_Token;
extern int g_Pressed_List_Row;
extern int g_Cmp_Load_Index_Graph;

// The evaluation pages' axes. The lap-time axis: step number 1..6 and seconds per division. The
// comparison graphs: the recovery-time axis, the reference-distance axis and the correlation
// graph's distance and time axes, each a step number and its seconds or metres per division.
extern int g_Lap_Axis_Step_No;
extern int g_Lap_Axis_Sec;
extern int g_Time_Axis_Step_No;
extern int g_Time_Axis_Sec;
extern int g_Ref_Dist_Axis_Step_No;
extern int g_Ref_Dist_Axis_M;
extern int g_Dist_Axis_Step_No;
extern int g_Dist_Axis_M;
extern int g_Dist_Time_Axis_Step_No;
extern int g_Dist_Time_Axis_Sec;
// The target page: the SpO2 and PR scale sources (0 the standard top, 1 the data maximum), the
// area option "※", the SpO2 percent per division, and the PR step number with its bpm per
// division (0 until a button first sets them).
extern int g_Area_Spo2_Axis_Max;
extern int g_Area_Pulse_Axis_Max;
extern int g_Area_Alt_Mode;
extern int g_Area_Spo2_Axis_Step;
extern int g_Area_Pulse_Axis_Step_No;
extern int g_Area_Pulse_Axis_Step;

// The files (name-key) of the ticked past tests: a refilled list ticks the rows of these tests
// again, whatever rows they now stand in. And the lap length of the compared test the reports
// print.
extern QSet<QString> g_Cmp_Ticked_Files;
extern QString g_Cmp_Lap_Length;

// Number of past tests chosen for comparison (0 = none).
extern int g_Cmp_Count;
