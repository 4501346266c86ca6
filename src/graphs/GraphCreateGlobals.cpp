/*
 * Defines the graph-creation globals; numbers start at 0 and texts empty.
 */
#include "graphs/GraphCreateGlobals.h"

int g_RT_Capture_Source = 0;
QString g_Walk_Start_Time_Text;
int g_RT_Stop_Sec = 0;
int g_RT_Pre_Rest_Min = 0;
QString g_RT_Walk_Start_Time;
int g_Mouse_Plot_Pos = 0;
int g_Stop_Fill_Done = 0;
