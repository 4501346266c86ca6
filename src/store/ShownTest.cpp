/*
 * Defines the program-wide state of the shown test, one object per name, shared by the code that
 * includes the header. Nothing here ties the values together: code that opens another test has to
 * set the ones it relies on, or those of the previous test remain.
 */
#include "store/ShownTest.h"

int g_Sex = 0;

// The object has the name of its type, so code at global scope must write store::Test_Record to
// mean the type.
store::Test_Record Test_Record;

QString g_Test_File;
QString g_File_Patient_Name;
double g_File_Key = 0.0;

QString g_File_Base_Name;

QString g_Opened_Key_Text;
QString g_Opened_Patient_Name;
QString g_Opened_Test_File;

int g_Graph_Kind = 0;

int g_Base_Line_Offset = 0;
int g_Saved_Spo2_Recovery_Ref = 0;
int g_Saved_Pulse_Recovery_Ref = 0;
int g_Saved_Spo2_Recovery_Value = 0;
int g_Saved_Pulse_Recovery_Value = 0;
QString g_Saved_Spo2_Recovery_Time;
QString g_Saved_Pulse_Recovery_Time;

// Static storage starts all eleven elements at 0; element 0 is spare, because marks count from 1.
std::array<int, 11> g_Comment_Time;
int g_Rest_Marker_Count = 0;
int g_Rest_Draw_Count = 0;
int g_Rest_Marker_Pos = 0;
std::array<int, 11> g_Rest_Marker_Start;
std::array<int, 11> g_Rest_Marker_End;
int g_Walk_Stop_Sample = 0;
int g_Live_Started = 0;
int g_Axis_Spo2_Top = 0;
int g_Axis_Pulse_Top = 0;
int g_Axis_Spo2_Bottom = 0;
int g_Axis_Pulse_Bottom = 0;
int g_Saved_Window_First = 0;
int g_Saved_Window_Samples = 0;
int g_View_Spo2_Top = 0;
int g_View_Pulse_Top = 0;
int g_View_Spo2_Bottom = 0;
int g_View_Pulse_Bottom = 0;
int g_View_Window_First = 0;
int g_View_Sample_Count = 0;
int g_Pre_Rest_Samples = 0;
int g_Post_Rest_Samples = 0;
int g_Pre_Rest_Shortfall = 0;
int g_Pre_Rest_Shortfall_Keep = 0;
int g_Loaded_Pre_Rest_Shortfall = 0;
int g_Tail_Shortfall = 0;
int g_Auto_Scale = 0;
int g_Walk_Graph_Source = 0;
QString g_Test_Protocol_Code;
int g_Graph_Spare_1 = 0;
int g_Graph_Spare_2 = 0;

int g_Start_Time_Changed = 0;

QString g_Check_Start_Time;

QString g_Walk_Start_Time;
QString g_Walk_Stop_Time;

int g_File_Is_Pretest = 0;
int g_File_Is_Rt_Capture = 0;
int g_Past_Test_State = 0;
double g_Past_File_Key = 0.0;
QString g_Past_File_Name;
int g_Birth_Era = 0;
int g_O2_Use = 0;

int g_DL_Count = 0;

int g_Graph_Saved = 0;
