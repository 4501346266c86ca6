/*
 * Defines the state shared by the window's graphs and analysis, initially zero or empty.
 */
#include "longrec/LongRecGlobals.h"

int g_F22_View_Start = 0;
int g_Spo2_Drop_Hidden = 0;
int g_F22_View_Mask = 0;
int g_Spo2_Mean_First = 0;

int g_F22_Sel_Start = 0;
int g_F22_Sel_End = 0;
int g_Hour_Spo2_Max = 0;
int g_Hour_Spo2_Min = 0;
int g_Hour_Pulse_Max = 0;
int g_Hour_Pulse_Min = 0;
QString g_Walk_Start_Hms;
