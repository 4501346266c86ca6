#pragma once

#include <QString>
#include <array>
#include <vector>

#include "store/PlotArray.h"
#include "store/PlotTimes.h"

// Program-wide state shared by the windows. Integers of the windows' language (16 and 32 bit)
// are int here; texts are QString.

// Paths, set at start-up. Folders end with "/".
extern QString g_Start_Dir;
extern QString g_Program_Folder;
extern QString g_Data_Folder;

// The answer of the last message box.
extern int g_Ms_Result;

// One-shot event flags: 1 = raised.
extern int g_Loading_Settings;
extern int g_Suppress_Events;
extern int g_Tab_Click_Skip;
extern int g_Skip_Next_Event;

// Screen modes: 0 "最大表示" (scaled), 1 "標準表示" (standard windows).
extern int g_Screen_Mode;
extern int g_RT_Screen_Size;
extern int g_Menu_Screen_Mode;
extern int g_Screen_Mode_Pending;
extern int g_Menu_Screen_Mode_Pending;

// Seconds between two samples of the shown recording (1, 2 or 4).
extern int g_Sample_Interval;
extern int g_Form2_First_Show;
extern int g_Download_Shown;

// Pick lists: 7 columns (departments, physiotherapists, doctors, diagnoses, walk comments,
// walking prompts I and II) by rows 0..200.
extern std::array<std::array<QString, 201>, 7> g_Pick_Lists;

// The sound table, elements 0..9 used: level 0..65535 (0 when off), slider knob position in %,
// switched off (1).
extern std::array<int, 21> g_Sound_Volume;
extern std::array<int, 21> g_Sound_Slider_Pct;
extern std::array<int, 21> g_Sound_Off;
extern int g_Pulse_Sound_Off;

// Time helpers and the graph palette: inputs and results of the shared routines.
extern QString g_Rec_Start_Date;
extern QString g_Rec_End_Date;
extern QString g_Rec_Start_Time;
extern QString g_Rec_End_Time;
extern int g_Window_Samples;
extern int g_F22_View_Count;
extern int g_Hms_Seconds;
extern int g_Time_Format_Colon;
extern QString g_Hms_Text;
extern int g_Print_Mono;
// Palette entries hold a colour number as the decimal text of its signed 32-bit value.
extern QString g_Graph_Color_01;
extern QString g_Graph_Color_02;
extern QString g_Graph_Color_03;
extern QString g_Graph_Color_04;
extern QString g_Graph_Color_05;
extern QString g_Graph_Color_06;
extern QString g_Graph_Color_07;
extern QString g_Graph_Color_08;
extern QString g_Graph_Color_09;
extern QString g_Graph_Color_10;
extern QString g_Graph_Color_11;
extern QString g_Graph_Color_12;
extern QString g_Graph_Color_13;
extern QString g_Graph_Color_14;
extern QString g_Graph_Color_15;
extern QString g_Graph_Color_16;
extern QString g_Graph_Color_17;
extern QString g_Graph_Color_18;
extern QString g_Graph_Color_19;
extern QString g_Graph_Color_20;
extern QString g_Graph_Color_21;
extern QString g_Graph_Color_22;
extern QString g_Graph_Color_23;
extern QString g_Graph_Color_24;
extern QString g_Graph_Color_25;
extern QString g_Graph_Color_26;
extern QString g_Graph_Color_27;
extern QString g_Graph_Color_28;
extern QString g_Graph_Color_29;
extern QString g_Graph_Color_30;
extern QString g_Graph_Color_31;
extern QString g_Graph_Color_32;
extern QString g_Graph_Color_33;
extern QString g_Graph_Color_34;
extern QString g_Graph_Color_35;
extern QString g_Graph_Color_36;
extern QString g_Graph_Color_37;
extern QString g_Graph_Color_38;
extern QString g_Graph_Color_39;

// Wave volume: the mixer the program opened and its master (0) and wave (1) volume controls.
struct MixerControl {
    int controlId = 0;
    QString name;
    int minimum = 0;
    int maximum = 0;
};
extern int g_Mixer_Handle;
extern std::array<MixerControl, 2> g_Mixer_Controls;

// The current patient's sex (0 male) and the sampling interval of the selected oximeter in
// seconds, read when the parameters are loaded.
extern int g_Sex;
extern int g_Device_Interval_Sec;

// Main-window state the parameter loader reads or sets: the column of the list cell last
// pressed, the test's lap form as a word ("連続" or "単回"), the diagnosis text of the test data;
// and the pick list (0..6) that the parameter window's editor shows.
extern int g_List_Col;
extern QString g_Test_Lap_Form_Word;
extern QString g_Diagnosis_Text;
extern int g_Pick_List_Shown;

// Launcher: requests to the windows it opens, the navigator's busy flag, the help request, the
// last port opening and the oximeter's COM port.
extern QString g_Activate_Request;
extern int g_Tab_Index_Arg;
extern int g_Show_Download_Pending;
extern int g_Long_Rec_Entry;
extern int g_Form22_List_Refresh;
extern int g_RT_Skip_Activate;
extern int g_Connecting;
extern int g_Menu_Busy;
extern int g_Help_Page;
extern int g_Help_Sub_Page;
extern QString g_Help_Heading;
extern int g_Port_Error;
extern int g_Com_Port;

// The Borg tables of the main window: the box being filled.
extern int g_Borg_Edit_Index;

// Serial link of the live test: the oximeter registry's choice of port and reception form, and
// the received record with its link mark and the reception watchdog.
extern int g_Com_Port_By_Hand;
extern int g_Dev_Slot;
extern int g_Dev_Slot_Auto;
extern std::array<int, 11> g_Dev_Interval;
extern std::array<int, 11> g_Dev_Interval_Auto;
extern std::array<int, 11> g_Dev_Rx_Mode;
extern QString g_Dev_Maker;
// The COM port of each by-hand registry row.
extern std::array<int, 10> g_Row_Com_Port;
extern QString g_Rx_Record;
extern int g_Rx_Link_No;
extern int g_Rx_Link_Pos;
extern int g_Rx_Lf_Pos;
extern int g_Rx_Watchdog;

// Menu bar of the main window: the adapter wait, the live walk's chime and alarm states it puts
// back, and where the next automatic USB port search starts.
extern int g_BT_Wait;
extern int g_Countdown_Chimes;
extern int g_Alarm2_State;
extern int g_Usb_Port_Ordinal;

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

// Sub-tabs and entry fields of the main window: a recovery-reference change not yet saved or
// cancelled, the Borg value button last under the pointer, and a sex option just set by code.
extern int g_Recovery_Edit_Pending;
extern int g_Borg_Hover_Index;
extern int g_Sex_Set_By_Code;

// The walk-test graph: 1 while it shows the whole recording instead of the walk-test window.
extern int g_Full_Span_View;

// The walking-distance box of the main window: 1 after Enter in it until the reference distance
// has said why it shows nothing, 0 after Enter in the lung-function boxes.
extern int g_Distance_Entered;

// The main window's loading: the download list's quiet flag, the trend scale and the window
// length it keeps, and the lap length without blanks.
extern int g_Dl_List_Quiet;
extern int g_Scale_Spo2_Top;
extern int g_Scale_Pulse_Top;
extern int g_Scale_Spo2_Bottom;
extern int g_Scale_Pulse_Bottom;
extern int g_Window_Samples_Kept;
extern QString g_Lap_Length_Trimmed;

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

// The live graph: plot arrays, bands, rest bars, extremes and Borg marks.
// The live graph: per-position plot arrays and the sample/position maps, the first sample drawn,
// whether the maps are built; the rest-band and rest-bar positions; the rest edge the rest
// button records next; the live extremes and the SpO2 standard line; the Borg value per plot
// position and whether a mark was drawn; the range selection, the invalid-data flag and the
// report drawing mode; the live analysis' rest references, recovery indexes and SpO2 means.
extern store::PlotArray<int> g_Plot_Spo2;
extern store::PlotArray<int> g_Plot_Pulse;
extern store::PlotArray<int> g_Plot_Sample_X;
extern store::PlotArray<int> g_Plot_X_Sample;
extern store::PlotTimes g_Plot_X_Time;
extern int g_Plot_First_Sample;
extern int g_Plot_X_Built;
extern int g_Band_Rest_Start;
extern int g_Band_Walk_Start;
extern int g_Band_Walk_End;
extern int g_Band_Rest_End;
extern std::array<int, 11> g_Break_Start_Pos;
extern std::array<int, 11> g_Break_End_Pos;
extern int g_Rest_Edge;
extern int g_Spo2_Max;
extern int g_Spo2_Min;
extern int g_Pulse_Max;
extern int g_Pulse_Min;
extern int g_Std_Line_Spo2;
// The Borg value at each plot position; long enough for the protocol (the Borg drawing
// lengthens them, never shortens them).
extern std::vector<double> g_Plot_Borg_Chest;
extern std::vector<double> g_Plot_Borg_Legs;
extern int g_Borg_Chest_Drawn;
extern int g_Borg_Legs_Drawn;
extern int g_Range_State;
extern int g_Range_End_Sample;
extern int g_Data_File_Invalid;
extern int g_Print_Drawing;
extern int g_Base_Spo2;
extern int g_Base_Pulse;
extern int g_Spo2_Recovery_Index;
extern int g_Pulse_Recovery_Index;
extern int g_Spo2_Mean;
extern int g_Std_Line_Ref;

// Live phases, the measurement clock, Borg prompts and the live save.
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
// The pre-registered patient file chosen for the coming test (base name) and its test length in
// minutes.
extern QString g_Prereg_File;
extern int g_Protocol_Total_Min;
// The patient file last pressed in the registration window's list (base name), which the
// RT-capture window logs a walk into; "" = none.
extern QString g_RT_Patient_File;

// Count-down and voice prompts, the Borg window, alarms and deferred timers.
// Borg prompt per minute slot of the running test (1 = prompt).
extern std::array<int, 75> g_Borg_Prompt_Minutes;
// The Borg window's answer as a scale-label index (12..23 a value, 26 "戻る").
extern int g_Borg_Pick;
// The x extent of the trend-marker drawing, read by the deferred redraw of an opened test.
extern double g_Trend_X_Extent;
