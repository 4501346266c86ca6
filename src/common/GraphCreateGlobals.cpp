/*
 * Defines the one copy of the walk-test graph creation's shared state, with each number starting
 * at zero and each text empty.
 */
#include "common/GraphCreateGlobals.h"

int g_RT_Capture_Source = 0;
QString g_Walk_Start_Time_Text;
int g_RT_Stop_Sec = 0;
int g_RT_Pre_Rest_Min = 0;
QString g_RT_Walk_Start_Time;
int g_Mouse_Plot_Pos = 0;
int g_Stop_Fill_Done = 0;

int g_Sel_Left = 0;
int g_Sel_Right = 0;
int g_Sel_Swap_Start = 0;
int g_Sel_Swap_Mouse = 0;
int g_Sel_Hours = 0;
int g_Sel_Minutes = 0;
int g_Sel_Seconds = 0;
