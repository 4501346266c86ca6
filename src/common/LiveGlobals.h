#pragma once

#include <QString>
#include <array>
#include <vector>

#include "store/PlotArray.h"
#include "store/PlotTimes.h"

// Program-wide state of the live walk test: the sample step, the control of the test, rest and
// lap marking, the live graph, its phases and its prompts.

// The live walk's chime and alarm states that the main window's menu bar puts back.
extern int g_Countdown_Chimes;
extern int g_Alarm2_State;

// The live sample step: the stamp of the latest record with the clock guard behind it, the
// values taken from it, the links whose samples are stored, the number of samples stored, the
// end of the planned test time, and the limit alarms of the latest record with values.
extern QString g_Rx_Time;
extern int g_Tick_No;
extern std::array<int, 86501> g_Tick_Time_Table;
extern int g_Own_Clock;
extern int g_Own_Clock_Sec;
extern int g_Rx_Spo2;
extern int g_Rx_Pulse;
extern int g_Spo2_100_Count;
extern std::array<int, 22> g_Link_Active;
extern int g_Live_Sample_No;
extern int g_After_Test_Phase;
extern int g_Spo2_Alarm;
extern int g_Pulse_Alarm;
extern int g_Alarm_Delay_Count;

// Live test control: start, connection, end and automatic end.
// Maximum measuring time of a live test in samples.
extern int g_Continuous_Samples;
// Outside the walk phase (1) the rest overlay stays as it is; the window start kept for closed
// rest bars and comment marks.
extern int g_Walk_Stop_Disabled;
extern int g_Window_First_Kept;
extern int g_Live_Ended;
// The live test's start: a new live measurement (1), the adapter port's failure in the link
// reset, the clock time at which both recovery times were found, and the return to the
// walk-start wait that the next walk start re-arms.
extern int g_Live_Start_Flag;
extern int g_BT_Port_Error;
extern QString g_Recovery_Done_Time;
extern int g_Walk_Restarted;

// Rest and lap marking, link reset, Borg entry during the walk, blinks and running times.
// Laps of the current test and the walking-distance remainder (metres, "" when none).
extern int g_Lap_Count;
extern QString g_Walk_Remainder;
extern int g_Borg_Label_Clicked;
// The clock (seconds of the day) at which the running lap and the open rest began, the walk time
// at which the rest being written began, and the count of the walk-start blink's ticks.
extern int g_Lap_Start_Clock;
extern int g_Rest_Start_Clock;
extern QString g_Rest_Start_Walk_Text;
extern int g_Standby_Blink_Count;

// The live graph: per-position plot arrays and the sample/position maps, the first sample drawn;
// the rest-band and rest-bar positions; the rest edge the rest button records next.
extern store::PlotArray<int> g_Plot_Spo2;
extern store::PlotArray<int> g_Plot_Pulse;
extern store::PlotArray<int> g_Plot_Sample_X;
extern store::PlotArray<int> g_Plot_X_Sample;
extern store::PlotTimes g_Plot_X_Time;
extern int g_Plot_First_Sample;
extern int g_Band_Rest_Start;
extern int g_Band_Walk_Start;
extern int g_Band_Walk_End;
extern int g_Band_Rest_End;
extern std::array<int, 11> g_Break_Start_Pos;
extern std::array<int, 11> g_Break_End_Pos;
extern int g_Rest_Edge;

// The Borg value at each plot position; long enough for the protocol (the Borg drawing
// lengthens them, never shortens them), and whether a mark was drawn.
extern std::vector<double> g_Plot_Borg_Chest;
extern std::vector<double> g_Plot_Borg_Legs;
extern int g_Borg_Chest_Drawn;
extern int g_Borg_Legs_Drawn;
// The reference line of the live analysis.
extern int g_Std_Line_Ref;

// Live phases and the measurement clock: the first draw's clock time, the phase (1 rest, 2 walk,
// 3 recovery), the walk's elapsed time and start clock, the seconds skipped by an early walk
// stop, the clock's count, step origin and step time, the Borg slot of the minute, and the minutes
// per Borg step of each phase (always 1).
extern QString g_Live_Display_Start;
extern int g_Live_Phase;
extern QString g_Walk_Elapsed_Text;
extern QString g_Live_Walk_Start_Time;
extern int g_Walk_Stop_Skip;
extern int g_Live_Elapsed_Sec;
extern int g_Live_Clock_Start;
extern int g_Step_Elapsed_Sec;
extern int g_Borg_Input_Pos;
extern int g_Pre_Rest_Step;
extern int g_Walk_Step;
extern int g_Post_Rest_Step;

// Borg prompt per minute slot of the running test (1 = prompt).
extern std::array<int, 75> g_Borg_Prompt_Minutes;
// The Borg window's answer as a scale-label index (12..23 a value, 26 "戻る").
extern int g_Borg_Pick;

// The pre-registered or RT-capture patient file last brought into the open test: its new base
// name, its test date as read, and the name and key it was renamed with.
extern QString g_Import_File;
extern QString g_Import_Test_Date;
extern QString g_Import_Patient_Name;
extern QString g_Import_Key_Text;

// A live measurement in progress, which the main window's activation checks.
extern int g_Live_Running;
