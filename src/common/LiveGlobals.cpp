/*
 * Defines the shared state that the header declares and gives it its values at program start.
 * There is no logic here: the code that includes the header reads and writes these variables
 * directly, so a new test depends on that code to put them back.
 */
#include "common/LiveGlobals.h"

int g_Countdown_Chimes = 0;
int g_Alarm2_State = 0;

QString g_Rx_Time;
int g_Tick_No = 1;
// Valid indices are 0 to 86500, which covers the 86400 seconds of a day with some room.
std::array<int, 86501> g_Tick_Time_Table{};
int g_Own_Clock = 0;
int g_Own_Clock_Sec = 0;
int g_Rx_Spo2 = 0;
int g_Rx_Pulse = 0;
int g_Spo2_100_Count = 0;
std::array<int, 22> g_Link_Active{};
int g_Live_Sample_No = 0;
int g_After_Test_Phase = 0;
int g_Spo2_Alarm = 0;
int g_Pulse_Alarm = 0;
int g_Alarm_Delay_Count = 0;

int g_Continuous_Samples = 0;

int g_Walk_Stop_Disabled = 1;
int g_Window_First_Kept = 0;
int g_Live_Ended = 0;

int g_Live_Start_Flag = 0;
int g_BT_Port_Error = 0;
QString g_Recovery_Done_Time;
int g_Walk_Restarted = 0;

int g_Lap_Count = 0;
QString g_Walk_Remainder;
int g_Borg_Label_Clicked = 0;

int g_Lap_Start_Clock = 0;
int g_Rest_Start_Clock = 0;
QString g_Rest_Start_Walk_Text;
int g_Standby_Blink_Count = 0;

store::PlotArray<int> g_Plot_Spo2;
store::PlotArray<int> g_Plot_Pulse;
store::PlotArray<int> g_Plot_Sample_X;
store::PlotArray<int> g_Plot_X_Sample;
store::PlotTimes g_Plot_X_Time;
int g_Plot_First_Sample = 0;

int g_Band_Rest_Start = 0;
int g_Band_Walk_Start = 0;
int g_Band_Walk_End = 0;
int g_Band_Rest_End = 0;
// Eleven elements, so positions 0 to 10 can be used.
std::array<int, 11> g_Break_Start_Pos{};
std::array<int, 11> g_Break_End_Pos{};
int g_Rest_Edge = 0;

// The parentheses make 2501 zeros, indices 0 to 2500; braces would make a single element of value
// 2501.
std::vector<double> g_Plot_Borg_Chest(2501);
std::vector<double> g_Plot_Borg_Legs(2501);
int g_Borg_Chest_Drawn = 0;
int g_Borg_Legs_Drawn = 0;

int g_Std_Line_Ref = 0;

QString g_Live_Display_Start;
int g_Live_Phase = 0;
QString g_Walk_Elapsed_Text;
QString g_Live_Walk_Start_Time;
int g_Walk_Stop_Skip = 0;
int g_Live_Elapsed_Sec = 0;
int g_Live_Clock_Start = 0;
int g_Step_Elapsed_Sec = 0;
int g_Borg_Input_Pos = 0;
int g_Pre_Rest_Step = 1;
int g_Walk_Step = 1;
int g_Post_Rest_Step = 1;

std::array<int, 75> g_Borg_Prompt_Minutes{};

int g_Borg_Pick = 0;

QString g_Import_File;
QString g_Import_Test_Date;
QString g_Import_Patient_Name;
QString g_Import_Key_Text;

int g_Live_Running = 0;
