/*
 * Gives the analysis state its one definition per variable, so the units that include the header
 * share a single copy. Numbers start at zero and texts as null strings, and nothing here resets
 * them: a value left by one test stays until other code overwrites it.
 */
#include "analysis/AnalysisGlobals.h"

double g_Walk_Start_Sample = 0;
int g_Span_Samples = 0;
int g_Window_Pad_Kind = 0;
int g_Window_Abandoned = 0;
int g_Range_Start_Sample = 0;
QString g_Graph_Walk_Start_Time;
QString g_Window_End_Time;
QString g_Walk_Remaining_Time;
int g_Stop_Fill_Count = 0;
QString g_Test_Date;
int g_Spo2_First_Mean = 0;

int g_Spo2_Ref_Edited = 0;
int g_Pulse_Ref_Edited = 0;
int g_Spo2_Recovery_Ref = 0;
int g_Spo2_Recovery_Value = 0;
QString g_Spo2_Recovery_Time_Text;
int g_Pulse_Recovery_Ref = 0;
int g_Pulse_Recovery_Value = 0;
QString g_Pulse_Recovery_Time_Text;
int g_Ref_Spin_Value = 0;
int g_Recovery_Index_Offset = 0;

int g_Cmp_Window_First = 0;
int g_Cmp_Pre_Rest_Samples = 0;
int g_Cmp_Post_Rest_Samples = 0;
int g_Cmp_Pre_Rest_Shortfall = 0;
int g_Cmp_Samples_Copy = 0;
std::array<double, 75> g_Cmp_Borg_Chest{};
std::array<double, 75> g_Cmp_Borg_Legs{};
int g_Cmp_Saved_Spo2_Ref = 0;
int g_Cmp_Saved_Spo2_Value = 0;
QString g_Cmp_Saved_Spo2_Time;
int g_Cmp_Saved_Pulse_Ref = 0;
int g_Cmp_Saved_Pulse_Value = 0;
QString g_Cmp_Saved_Pulse_Time;
int g_Cmp_Spo2_Recovery_Ref = 0;
int g_Cmp_Spo2_Recovery_Value = 0;
QString g_Cmp_Spo2_Recovery_Time_Text;
int g_Cmp_Pulse_Recovery_Ref = 0;
int g_Cmp_Pulse_Recovery_Value = 0;
QString g_Cmp_Pulse_Recovery_Time_Text;
int g_Cmp_Spo2_Recovery_Index = 0;
int g_Cmp_Pulse_Recovery_Index = 0;
int g_Cmp_Load_Index = 0;

// Slot 0 is the open test, which leaves 1 to 30 for past tests; operator[] does not check the
// index.
std::array<QString, 31> g_Hist_Spo2_Recovery;
std::array<QString, 31> g_Hist_Spo2_Ref_Pair;
std::array<QString, 31> g_Hist_Pulse_Recovery;
std::array<QString, 31> g_Hist_Pulse_Ref_Pair;

// Zero selects the own test, so the lap page's initial state is not "none", which is 11.
int g_Lap_Cmp_Index = 0;
int g_Lap_Cmp_Shown = 0;

// These zeros are not readings: a minimum tracked by comparison needs seeding from a first sample,
// as a reading of 90 never goes below 0.
int g_Spo2_Max = 0;
int g_Spo2_Min = 0;
int g_Pulse_Max = 0;
int g_Pulse_Min = 0;
int g_Std_Line_Spo2 = 0;

int g_Base_Spo2 = 0;
int g_Base_Pulse = 0;
int g_Spo2_Recovery_Index = 0;
int g_Pulse_Recovery_Index = 0;
int g_Spo2_Mean = 0;
