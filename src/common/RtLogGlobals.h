#pragma once

#include <QString>
#include <array>

// The walk-start time, the walk-stop marker time and the pre-walk rest minutes belong to the
// log as well; the graph creation that reads them back holds them.
// So does the patient file the run started from.

// Program-wide log of an RT-capture run: written during the run, saved into the patient's test
// file, and filled again by the reader of a saved RT-capture test.

extern int g_RT_Walk_Min;
extern int g_RT_Post_Rest_Min;
extern int g_RT_Interval_Sec;
extern int g_RT_Elapsed_Sec;
extern int g_RT_Wait_Sec;
extern int g_RT_O2_Use;
// Rest n = 1..10 as marker times, its start from the walk start and its length "hh:mm:ss".
extern std::array<int, 11> g_RT_Rest_Start_Sec;
extern std::array<int, 11> g_RT_Rest_End_Sec;
extern std::array<QString, 11> g_RT_Rest_Start_Text;
extern std::array<QString, 11> g_RT_Rest_Length_Text;
extern std::array<int, 11> g_RT_Comment_Sec;
// Lap n = 1..20 as "mm分ss秒".
extern std::array<QString, 21> g_RT_Lap_Text;
extern QString g_RT_Stop_After_Walk_Start;
extern QString g_RT_Stop_Remaining;
extern QString g_RT_Walk_Time_Code;
// Borg value per minute slot: "100" still awaited, "200" outside the test.
extern std::array<QString, 75> g_RT_Borg_Chest;
extern std::array<QString, 75> g_RT_Borg_Legs;
extern QString g_RT_Test_Date;
extern QString g_RT_Rest_Start_Time;
extern QString g_RT_Walk_End_Time;
extern QString g_RT_Continued_End_Time;
extern QString g_RT_Last_Tick_Time;
extern QString g_RT_Comment;
extern QString g_RT_O2_Flow;
extern QString g_RT_Walk_Distance;

// The summary list of a saved RT-capture test, as the reader of its record found it.
extern QString g_RT_Summary_Text;
