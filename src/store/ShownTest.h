#pragma once

#include <QString>
#include <array>
#include "store/TestRecord.h"

// Program-wide state of the shown test.

// The current patient's sex (0 male).
extern int g_Sex;

// The record every reader and writer of a .KPF file goes through.
extern store::Test_Record Test_Record;

// The open test: its base name (no folder, no extension), its name part and its key.
extern QString g_Test_File;
extern QString g_File_Patient_Name;
extern double g_File_Key;

// The chosen test's own file name (no folder, no extension) as the history list found it: a
// name cut in its record or made safe for the file system still finds its file. It counts
// only while its key is g_File_Key's.
extern QString g_File_Base_Name;

// Identity of the stored test last opened from the history list.
extern QString g_Opened_Key_Text;
extern QString g_Opened_Patient_Name;
extern QString g_Opened_Test_File;

// Restore selector of the test loader: 0 standard, 1 and 4 saved axes and window, 2 saved
// view, 3 saved axes with the current window.
extern int g_Graph_Kind;

// Values the test loader takes from the record; the savers write them back.
extern int g_Base_Line_Offset;
extern int g_Saved_Spo2_Recovery_Ref;
extern int g_Saved_Pulse_Recovery_Ref;
extern int g_Saved_Spo2_Recovery_Value;
extern int g_Saved_Pulse_Recovery_Value;
extern QString g_Saved_Spo2_Recovery_Time;
extern QString g_Saved_Pulse_Recovery_Time;

// Comment marks and rest markers, elements 1..10.
extern std::array<int, 11> g_Comment_Time;
extern int g_Rest_Marker_Count;
extern int g_Rest_Draw_Count;
extern int g_Rest_Marker_Pos;
extern std::array<int, 11> g_Rest_Marker_Start;
extern std::array<int, 11> g_Rest_Marker_End;
extern int g_Walk_Stop_Sample;
extern int g_Live_Started;
extern int g_Axis_Spo2_Top;
extern int g_Axis_Pulse_Top;
extern int g_Axis_Spo2_Bottom;
extern int g_Axis_Pulse_Bottom;
extern int g_Saved_Window_First;
extern int g_Saved_Window_Samples;
extern int g_View_Spo2_Top;
extern int g_View_Pulse_Top;
extern int g_View_Spo2_Bottom;
extern int g_View_Pulse_Bottom;
extern int g_View_Window_First;
extern int g_View_Sample_Count;
extern int g_Pre_Rest_Samples;
extern int g_Post_Rest_Samples;
extern int g_Pre_Rest_Shortfall;
extern int g_Pre_Rest_Shortfall_Keep;
extern int g_Loaded_Pre_Rest_Shortfall;
extern int g_Tail_Shortfall;
extern int g_Auto_Scale;
extern int g_Walk_Graph_Source;
extern QString g_Test_Protocol_Code;
extern int g_Graph_Spare_1;
extern int g_Graph_Spare_2;

// 1 after a confirmed start-time change of the test data, until a save applies it.
extern int g_Start_Time_Changed;
// The start time the save checks the shown test's against.
extern QString g_Check_Start_Time;

// The walk's start and stop times, whether the shown test is a pre-registered or an RT-capture
// file, the past test it is linked with, and the patient's era of birth and oxygen use.
extern QString g_Walk_Start_Time;
extern QString g_Walk_Stop_Time;
extern int g_File_Is_Pretest;
extern int g_File_Is_Rt_Capture;
extern int g_Past_Test_State;
extern double g_Past_File_Key;
extern QString g_Past_File_Name;
extern int g_Birth_Era;
extern int g_O2_Use;

// The download: recordings capped at the window's sample limit have g_DL_Count 32767.
extern int g_DL_Count;

// 1 once the graph state of the shown test is in its record file; the history grid's selection
// checks and clears it.
extern int g_Graph_Saved;
