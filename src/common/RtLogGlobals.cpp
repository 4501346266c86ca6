/*
 * Defines the shared g_RT_ numbers, texts and tables, all zero or empty until other code fills
 * them.
 */
#include "common/RtLogGlobals.h"

int g_RT_Walk_Min = 0;
int g_RT_Post_Rest_Min = 0;
int g_RT_Interval_Sec = 0;
int g_RT_Elapsed_Sec = 0;
int g_RT_Wait_Sec = 0;
int g_RT_O2_Use = 0;
// The four rest arrays have the same size, with valid indexes 0 to 10, so one index fits them all.
std::array<int, 11> g_RT_Rest_Start_Sec{};
std::array<int, 11> g_RT_Rest_End_Sec{};
std::array<QString, 11> g_RT_Rest_Start_Text;
std::array<QString, 11> g_RT_Rest_Length_Text;
std::array<int, 11> g_RT_Comment_Sec{};
std::array<QString, 21> g_RT_Lap_Text;
QString g_RT_Stop_After_Walk_Start;
QString g_RT_Stop_Remaining;
QString g_RT_Walk_Time_Code;
// Both Borg tables take indexes 0 to 74; a change of size must be made in both and in their
// declarations.
std::array<QString, 75> g_RT_Borg_Chest;
std::array<QString, 75> g_RT_Borg_Legs;
QString g_RT_Test_Date;
QString g_RT_Rest_Start_Time;
QString g_RT_Walk_End_Time;
QString g_RT_Continued_End_Time;
QString g_RT_Last_Tick_Time;
QString g_RT_Comment;
QString g_RT_O2_Flow;
QString g_RT_Walk_Distance;
QString g_RT_Summary_Text;
