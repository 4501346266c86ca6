/*
 * Defines the variables that the history list, the lap page and the comparison graphs share. Texts
 * and sets start empty, numbers at zero.
 */
#include "common/CompareGlobals.h"

std::array<std::array<QString, 32>, 12> g_Lap_Time_Table;
std::array<QString, 12> g_Lap_Length_Table;
int g_Lap_Ref_Mode = 0;

QString g_Cmp_Walk_Dist_Text;
QString g_Cmp_Speed_Mmin;
QString g_Cmp_Speed_Kmh;
std::array<QString, 31> g_Cmp_Lap_Time;
QString g_Cmp_Lap_Form;

std::array<QString, 11> g_Hist_Walk_Dist;
std::array<QString, 11> g_Hist_Ref_Dist;
std::array<QString, 11> g_Hist_Achievement;
std::array<QString, 31> g_Hist_Test_Date;

// The row number is the index, so 500 is the last row that fits.
std::array<int, 501> g_Cmp_Row_Selected{};
QString g_Cmp_Selection;
QString g_Cmp_Token;
int g_Pressed_List_Row = 0;
int g_Cmp_Load_Index_Graph = 0;

// Step 0 is on no ladder of EvalAxisSteps, whose seconds and metres functions answer it with the
// kept value they are handed.
int g_Lap_Axis_Step_No = 0;
int g_Lap_Axis_Sec = 0;
int g_Time_Axis_Step_No = 0;
int g_Time_Axis_Sec = 0;
int g_Ref_Dist_Axis_Step_No = 0;
int g_Ref_Dist_Axis_M = 0;
int g_Dist_Axis_Step_No = 0;
int g_Dist_Axis_M = 0;
int g_Dist_Time_Axis_Step_No = 0;
int g_Dist_Time_Axis_Sec = 0;
int g_Area_Spo2_Axis_Max = 0;
int g_Area_Pulse_Axis_Max = 0;
int g_Area_Alt_Mode = 0;
int g_Area_Spo2_Axis_Step = 0;
int g_Area_Pulse_Axis_Step_No = 0;
int g_Area_Pulse_Axis_Step = 0;
QSet<QString> g_Cmp_Ticked_Files;
QString g_Cmp_Lap_Length;

int g_Cmp_Count = 0;
