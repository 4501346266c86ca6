#pragma once

#include <QString>
#include <array>

// Program-wide state the parameter window keeps for the others.

// Pick lists: 7 columns (departments, physiotherapists, doctors, diagnoses, walk comments,
// walking prompts I and II) by rows 0..200.
extern std::array<std::array<QString, 201>, 7> g_Pick_Lists;
// The pick list (0..6) that the parameter window's editor shows.
extern int g_Pick_List_Shown;

// The values of the parameter record the windows read, as the parameter loader sets them.
// The limit lines, reports, formulas and free items.
extern int g_Spo2_Upper_Line;
extern int g_Spo2_Lower_Line;
extern int g_Pulse_Upper_Line;
extern int g_Pulse_Lower_Line;
extern int g_Show_Spo2_Upper_Line;
extern int g_Show_Spo2_Lower_Line;
extern int g_Show_Pulse_Upper_Line;
extern int g_Show_Pulse_Lower_Line;
extern int g_Spo2_Base_Line;
extern int g_Report_Monochrome;
extern int g_Print_Line_Width;
extern int g_Print_Line_Width_2;
extern int g_Print_Line_Width_3;
extern int g_Print_Line_Width_4;
extern int g_Pdf_Auto_Name;
extern int g_Spare_Flag_1;
extern int g_Spare_Flag_2;
extern int g_Print_Display_Choice;
extern QString g_Selected_Folder;
extern QString g_Ref_Dist_Formula_Male;
extern QString g_Ref_Dist_Formula_Female;

// 1 while the loader sets the free-item kind buttons.
extern int g_Filling_Free_Items;
extern std::array<int, 41> g_Free_Item_Kind;

extern int g_Lap_Dual_Display;
extern int g_Lap_Display_Mode;
extern int g_Walk_Prompt_Text_Mode;
extern int g_Show_Pretest_Guide;
extern int g_Show_Comment_Mark;
extern int g_Show_Recovery_Markers;
extern int g_Show_Spo2_Base_Line;
extern int g_Show_Recovery_Ref_Lines;
extern int g_RT_Capture_Interval;

// The RT-capture clock correction last picked in the parameter window ("+ 00:00:05").
extern QString g_RT_Clock_Correction;

extern int g_Walk_Data_Import_Mode;
extern int g_Walk_Stop_Mode;
extern int g_Desat_Count1_Limit;
extern int g_Desat_Width_Sec;
extern int g_Desat_Count2_Limit;
extern int g_Spo2_Drop_1;
extern int g_Desat_Graph_Scale_Max;
extern int g_Spo2_Drop_2;
extern int g_Spo2_Drop_3;
extern int g_Pulse_Rise_1;
extern int g_Pulse_Rise_2;
extern int g_Pulse_Rise_3;
extern int g_Spo2_Ref_1;
extern int g_Pulse_Ref_1;
extern int g_Data_Mask_Minutes;
extern int g_Spo2_Ref_2;
extern int g_Pulse_Ref_2;
extern int g_Desat_Width_Auto;
extern int g_Distance_Formula;
extern int g_Walk_Report_Layout;
extern int g_Show_Ref_Distance;

extern QString g_Std_Lap_Time_Male;
extern QString g_Std_Lap_Time_Female;
extern QString g_Std_Lap_Time;
extern QString g_Std_Distance_Female_Upper;
extern QString g_Std_Distance_Female_Lower;
extern QString g_Std_Distance_Upper;
extern QString g_Std_Distance_Lower;
extern int g_Area_Drop_Range_1;
extern int g_Area_Drop_Range_2;
extern int g_Lap_Measure_Form;
extern int g_Lap_Auto_Start;
extern int g_Std_Speed_Unit;
extern int g_Lap_Speed_Unit;
extern QString g_Std_Speed_Kmh_Male;
extern QString g_Std_Speed_Mmin_Male;
extern QString g_Std_Speed_Kmh_Female;
extern QString g_Std_Speed_Mmin_Female;
extern QString g_Std_Speed_Kmh;
extern QString g_Std_Speed_Mmin;

// Borg display codes (10 hidden, 100 shown, 1000 from a file) with the check states that go with
// them; continuous-measurement hours index; the PC's Bluetooth adapter switched off (1).
extern int g_Borg_Chest_Display;
extern int g_Borg_Chest_Check;
extern int g_Borg_Leg_Display;
extern int g_Borg_Leg_Check;
extern int g_Continuous_Hours;
extern int g_BT_Adapter_Off;

// Loaded with the scales, pick lists, phases, walk start, sounds, reception, start mat, run mode,
// Borg prompts and the Borg pop-up.
extern int g_Std_Scale_Spo2_High;
extern int g_Std_Scale_Spo2_Low;
extern int g_Std_Scale_Pulse_High;
extern int g_Std_Scale_Pulse_Low;
extern int g_List_Thinning;

extern int g_Start_By_Time;
extern int g_Sensor_Setting;
extern int g_Report_Group;
extern int g_Alarm_Wait_Sec;
extern int g_Rx_Error_Wait_Sec;
extern int g_Mat_Com_Port;
extern int g_Mat_Stop_Bits;
extern int g_Mat_Baud;
extern int g_Mat_Data_Bits;
extern int g_Mat_Parity;
extern int g_Display_Interval_Sec;
extern int g_Comm_Interval_Sec;
extern int g_File_Join_Limit;
extern int g_Alarm1_Off;
extern QString g_Alarm1_Sound_File;
extern QString g_Alarm2_Sound_File;
extern QString g_Pulse_Sound_File;
extern int g_Rest_Timing_Off;
extern int g_Borg_Chest_Mode;
extern int g_Borg_Legs_Mode;
extern int g_Lap_Timing_Off;
extern int g_Rx_Maker_Kind;
extern int g_Walk_Start_Mode;
extern int g_Auto_Stop_Off;
extern int g_Retry_Window_Sec;
extern int g_Borg_Chest_Chime;
extern int g_Borg_Legs_Chime;
extern int g_Run_Mode;
extern int g_Walk_Wait_At_Start;
extern int g_Rx_Data_Format;
extern int g_Rx_Threshold;
extern int g_Stop_After_Recovery;
extern std::array<int, 75> g_Borg_Input_Minutes;
extern int g_Borg_Auto_Popup;

// 1 once the parameter file has been written, until the main window's next tab switch takes
// the new parameters over.
extern int g_Param_Changed;

// The main window's state that the parameter loader and the parameter window read or set: the
// column of the list cell last pressed, the test's lap form as a word ("連続" or "単回"), the
// diagnosis text of the test data, and parameters saved since the main window's last activation.
extern int g_List_Col;
extern QString g_Test_Lap_Form_Word;
extern QString g_Diagnosis_Text;
extern int g_Params_Saved;

// Loaded from the parameters: the pairing slots' link mode, device address and PINs, and the
// sampling interval of the selected oximeter in seconds.
extern int g_BT_Link_Mode;
extern QString g_BT_Device_Address;
extern std::array<QString, 5> g_BT_Pin;
extern int g_Device_Interval_Sec;
