#pragma once

#include <QString>
#include <array>

// Program-wide state of the walk-test analysis: the walk window cut out of a recording, the
// recovery edit of the shown test, and the past test analysed beside it.

// The walk window: the walk-start sample found for g_Walk_Start_Time, the extra samples the
// whole-span view adds to the analysed range, how the window was padded, and a refused cut.
extern double g_Walk_Start_Sample;
extern int g_Span_Samples;
extern int g_Window_Pad_Kind;
extern int g_Window_Abandoned;
extern int g_Range_Start_Sample;
extern QString g_Graph_Walk_Start_Time;
extern QString g_Window_End_Time;
extern QString g_Walk_Remaining_Time;
extern int g_Stop_Fill_Count;
// The date of the shown test, "yyyy/mm/dd".
extern QString g_Test_Date;
// The first mean SpO2 of the long-recording statistics after a recording was opened.
extern int g_Spo2_First_Mean;

// The recovery edit: which quantity is being recomputed against an edited reference, the edited
// references with their values and times, and the spin button's value.
extern int g_Spo2_Ref_Edited;
extern int g_Pulse_Ref_Edited;
extern int g_Spo2_Recovery_Ref;
extern int g_Spo2_Recovery_Value;
extern QString g_Spo2_Recovery_Time_Text;
extern int g_Pulse_Recovery_Ref;
extern int g_Pulse_Recovery_Value;
extern QString g_Pulse_Recovery_Time_Text;
extern int g_Ref_Spin_Value;
extern int g_Recovery_Index_Offset;

// The past test analysed in comparison: its window, sample count, Borg values, saved recovery
// edit and recovery points, and the slot it is loaded into.
extern int g_Cmp_Window_First;
// The past test's own phase lengths in samples and its pre-walk shortfall, from its record: the
// shown test's g_Pre_Rest_Samples, g_Post_Rest_Samples and g_Pre_Rest_Shortfall stay its own.
extern int g_Cmp_Pre_Rest_Samples;
extern int g_Cmp_Post_Rest_Samples;
extern int g_Cmp_Pre_Rest_Shortfall;
extern int g_Cmp_Samples_Copy;
extern std::array<double, 75> g_Cmp_Borg_Chest;
extern std::array<double, 75> g_Cmp_Borg_Legs;
extern int g_Cmp_Saved_Spo2_Ref;
extern int g_Cmp_Saved_Spo2_Value;
extern QString g_Cmp_Saved_Spo2_Time;
extern int g_Cmp_Saved_Pulse_Ref;
extern int g_Cmp_Saved_Pulse_Value;
extern QString g_Cmp_Saved_Pulse_Time;
extern int g_Cmp_Spo2_Recovery_Ref;
extern int g_Cmp_Spo2_Recovery_Value;
extern QString g_Cmp_Spo2_Recovery_Time_Text;
extern int g_Cmp_Pulse_Recovery_Ref;
extern int g_Cmp_Pulse_Recovery_Value;
extern QString g_Cmp_Pulse_Recovery_Time_Text;
extern int g_Cmp_Spo2_Recovery_Index;
extern int g_Cmp_Pulse_Recovery_Index;
extern int g_Cmp_Load_Index;

// Per compared test (0 the open test, 1.. the past tests in loading order): recovery times and
// the pairs of rest reference and value at the recovery point.
extern std::array<QString, 31> g_Hist_Spo2_Recovery;
extern std::array<QString, 31> g_Hist_Spo2_Ref_Pair;
extern std::array<QString, 31> g_Hist_Pulse_Recovery;
extern std::array<QString, 31> g_Hist_Pulse_Ref_Pair;

// Which test the lap page shows (0 the own test, 1 to g_Cmp_Count a compared test, 11 none),
// and the compared test it drew last.
extern int g_Lap_Cmp_Index;
extern int g_Lap_Cmp_Shown;
// The live extremes and the SpO2 standard line.
extern int g_Spo2_Max;
extern int g_Spo2_Min;
extern int g_Pulse_Max;
extern int g_Pulse_Min;
extern int g_Std_Line_Spo2;
// The live analysis' rest references, recovery indexes and SpO2 mean.
extern int g_Base_Spo2;
extern int g_Base_Pulse;
extern int g_Spo2_Recovery_Index;
extern int g_Pulse_Recovery_Index;
extern int g_Spo2_Mean;
