#include "shell/Globals.h"

QString g_Start_Dir;
QString g_Program_Folder;
QString g_Data_Folder;

int g_Ms_Result = 0;

int g_Loading_Settings = 0;
int g_Suppress_Events = 0;
int g_Tab_Click_Skip = 0;
int g_Skip_Next_Event = 0;

int g_Screen_Mode = 0;
int g_RT_Screen_Size = 0;
int g_Menu_Screen_Mode = 0;
int g_Screen_Mode_Pending = 0;
int g_Menu_Screen_Mode_Pending = 0;

int g_Sample_Interval = 1;
int g_Form2_First_Show = 0;
int g_Download_Shown = 0;

std::array<std::array<QString, 201>, 7> g_Pick_Lists;

std::array<int, 21> g_Sound_Volume{};
std::array<int, 21> g_Sound_Slider_Pct{};
std::array<int, 21> g_Sound_Off{};
int g_Pulse_Sound_Off = 0;

QString g_Rec_Start_Date;
QString g_Rec_End_Date;
QString g_Rec_Start_Time;
QString g_Rec_End_Time;
int g_Window_Samples = 0;
int g_F22_View_Count = 0;
int g_Hms_Seconds = 0;
int g_Time_Format_Colon = 0;
QString g_Hms_Text;
int g_Print_Mono = 0;
QString g_Graph_Color_01;
QString g_Graph_Color_02;
QString g_Graph_Color_03;
QString g_Graph_Color_04;
QString g_Graph_Color_05;
QString g_Graph_Color_06;
QString g_Graph_Color_07;
QString g_Graph_Color_08;
QString g_Graph_Color_09;
QString g_Graph_Color_10;
QString g_Graph_Color_11;
QString g_Graph_Color_12;
QString g_Graph_Color_13;
QString g_Graph_Color_14;
QString g_Graph_Color_15;
QString g_Graph_Color_16;
QString g_Graph_Color_17;
QString g_Graph_Color_18;
QString g_Graph_Color_19;
QString g_Graph_Color_20;
QString g_Graph_Color_21;
QString g_Graph_Color_22;
QString g_Graph_Color_23;
QString g_Graph_Color_24;
QString g_Graph_Color_25;
QString g_Graph_Color_26;
QString g_Graph_Color_27;
QString g_Graph_Color_28;
QString g_Graph_Color_29;
QString g_Graph_Color_30;
QString g_Graph_Color_31;
QString g_Graph_Color_32;
QString g_Graph_Color_33;
QString g_Graph_Color_34;
QString g_Graph_Color_35;
QString g_Graph_Color_36;
QString g_Graph_Color_37;
QString g_Graph_Color_38;
QString g_Graph_Color_39;

int g_Mixer_Handle = 0;
std::array<MixerControl, 2> g_Mixer_Controls{};

int g_Sex = 0;
int g_Device_Interval_Sec = 0;

int g_List_Col = 0;
QString g_Test_Lap_Form_Word;
QString g_Diagnosis_Text;
int g_Pick_List_Shown = 0;

QString g_Activate_Request;
int g_Tab_Index_Arg = 0;
int g_Show_Download_Pending = 0;
int g_Long_Rec_Entry = 0;
int g_Form22_List_Refresh = 0;
int g_RT_Skip_Activate = 0;
int g_Connecting = 0;
int g_Menu_Busy = 0;
int g_Help_Page = 0;
int g_Help_Sub_Page = 0;
QString g_Help_Heading;
int g_Port_Error = 0;
int g_Com_Port = 0;

int g_Borg_Edit_Index = 0;

int g_Com_Port_By_Hand = 0;
int g_Dev_Slot = 0;
int g_Dev_Slot_Auto = 0;
std::array<int, 11> g_Dev_Interval{};
std::array<int, 11> g_Dev_Interval_Auto{};
std::array<int, 11> g_Dev_Rx_Mode{};
QString g_Dev_Maker;
std::array<int, 10> g_Row_Com_Port{};
QString g_Rx_Record;
int g_Rx_Link_No = 0;
int g_Rx_Link_Pos = 0;
int g_Rx_Lf_Pos = 0;
int g_Rx_Watchdog = 0;

int g_BT_Wait = 0;
int g_Countdown_Chimes = 0;
int g_Alarm2_State = 0;
int g_Usb_Port_Ordinal = 0;

QString g_Rx_Time;
int g_Tick_No = 1;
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

int g_Recovery_Edit_Pending = 0;
int g_Borg_Hover_Index = 0;
int g_Sex_Set_By_Code = 0;

int g_Full_Span_View = 0;

int g_Distance_Entered = 0;

int g_Dl_List_Quiet = 0;
int g_Scale_Spo2_Top = 0;
int g_Scale_Pulse_Top = 0;
int g_Scale_Spo2_Bottom = 0;
int g_Scale_Pulse_Bottom = 0;
int g_Window_Samples_Kept = 0;
QString g_Lap_Length_Trimmed;

// Live test control: start, connection, end and automatic end.
int g_Continuous_Samples = 0;
int g_Walk_Stop_Disabled = 1;
int g_Window_First_Kept = 0;
int g_Live_Ended = 0;
int g_Live_Start_Flag = 0;
int g_BT_Port_Error = 0;
QString g_Recovery_Done_Time;
int g_Walk_Restarted = 0;

// Rest and lap marking, link reset, Borg entry during the walk, blinks and running times.
int g_Lap_Count = 0;
QString g_Walk_Remainder;
int g_Borg_Label_Clicked = 0;
int g_Lap_Start_Clock = 0;
int g_Rest_Start_Clock = 0;
QString g_Rest_Start_Walk_Text;
int g_Standby_Blink_Count = 0;

// The live graph: plot arrays, bands, rest bars, extremes and Borg marks.
store::PlotArray<int> g_Plot_Spo2;
store::PlotArray<int> g_Plot_Pulse;
store::PlotArray<int> g_Plot_Sample_X;
store::PlotArray<int> g_Plot_X_Sample;
store::PlotTimes g_Plot_X_Time;
int g_Plot_First_Sample = 0;
int g_Plot_X_Built = 0;
int g_Band_Rest_Start = 0;
int g_Band_Walk_Start = 0;
int g_Band_Walk_End = 0;
int g_Band_Rest_End = 0;
std::array<int, 11> g_Break_Start_Pos{};
std::array<int, 11> g_Break_End_Pos{};
int g_Rest_Edge = 0;
int g_Spo2_Max = 0;
int g_Spo2_Min = 0;
int g_Pulse_Max = 0;
int g_Pulse_Min = 0;
int g_Std_Line_Spo2 = 0;
std::vector<double> g_Plot_Borg_Chest(2501);
std::vector<double> g_Plot_Borg_Legs(2501);
int g_Borg_Chest_Drawn = 0;
int g_Borg_Legs_Drawn = 0;
int g_Range_State = 0;
int g_Range_End_Sample = 0;
int g_Data_File_Invalid = 0;
int g_Print_Drawing = 0;
int g_Base_Spo2 = 0;
int g_Base_Pulse = 0;
int g_Spo2_Recovery_Index = 0;
int g_Pulse_Recovery_Index = 0;
int g_Spo2_Mean = 0;
int g_Std_Line_Ref = 0;

// Live phases, the measurement clock, Borg prompts and the live save.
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
QString g_Prereg_File;
int g_Protocol_Total_Min = 0;
QString g_RT_Patient_File;

// Count-down and voice prompts, the Borg window, alarms and deferred timers.
std::array<int, 75> g_Borg_Prompt_Minutes{};
int g_Borg_Pick = 0;
double g_Trend_X_Extent = 0;
