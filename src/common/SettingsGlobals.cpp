#include "common/SettingsGlobals.h"

std::array<std::array<QString, 201>, 7> g_Pick_Lists;

int g_Pick_List_Shown = 0;

int g_Spo2_Upper_Line{};
int g_Spo2_Lower_Line{};
int g_Pulse_Upper_Line{};
int g_Pulse_Lower_Line{};
int g_Show_Spo2_Upper_Line{};
int g_Show_Spo2_Lower_Line{};
int g_Show_Pulse_Upper_Line{};
int g_Show_Pulse_Lower_Line{};
int g_Spo2_Base_Line{};

int g_Report_Monochrome{};
int g_Print_Line_Width{};
int g_Print_Line_Width_2{};
int g_Print_Line_Width_3{};
int g_Print_Line_Width_4{};
int g_Pdf_Auto_Name{};
int g_Spare_Flag_1{};
int g_Spare_Flag_2{};
int g_Print_Display_Choice{};
QString g_Selected_Folder{};
QString g_Ref_Dist_Formula_Male{};
QString g_Ref_Dist_Formula_Female{};

int g_Filling_Free_Items{};
std::array<int, 41> g_Free_Item_Kind{};

int g_Lap_Dual_Display{};
int g_Lap_Display_Mode{};
int g_Walk_Prompt_Text_Mode{};
int g_Show_Pretest_Guide{};
int g_Show_Comment_Mark{};
int g_Show_Recovery_Markers{};
int g_Show_Spo2_Base_Line{};
int g_Show_Recovery_Ref_Lines{};
int g_RT_Capture_Interval{};

QString g_RT_Clock_Correction;

int g_Walk_Data_Import_Mode{};
int g_Walk_Stop_Mode{};
int g_Desat_Count1_Limit{};
int g_Desat_Width_Sec{};
int g_Desat_Count2_Limit{};
int g_Spo2_Drop_1{};
int g_Desat_Graph_Scale_Max{};
int g_Spo2_Drop_2{};
int g_Spo2_Drop_3{};
int g_Pulse_Rise_1{};
int g_Pulse_Rise_2{};
int g_Pulse_Rise_3{};
int g_Spo2_Ref_1{};
int g_Pulse_Ref_1{};
int g_Data_Mask_Minutes{};
int g_Spo2_Ref_2{};
int g_Pulse_Ref_2{};
int g_Desat_Width_Auto{};
int g_Distance_Formula{};
int g_Walk_Report_Layout{};
int g_Show_Ref_Distance{};

QString g_Std_Lap_Time_Male{};
QString g_Std_Lap_Time_Female{};
QString g_Std_Lap_Time{};
QString g_Std_Distance_Female_Upper{};
QString g_Std_Distance_Female_Lower{};
QString g_Std_Distance_Upper{};
QString g_Std_Distance_Lower{};
int g_Area_Drop_Range_1{};
int g_Area_Drop_Range_2{};
int g_Lap_Measure_Form{};
int g_Lap_Auto_Start{};
int g_Std_Speed_Unit{};
int g_Lap_Speed_Unit{};
QString g_Std_Speed_Kmh_Male{};
QString g_Std_Speed_Mmin_Male{};
QString g_Std_Speed_Kmh_Female{};
QString g_Std_Speed_Mmin_Female{};
QString g_Std_Speed_Kmh{};
QString g_Std_Speed_Mmin{};

int g_Borg_Chest_Display = 0;
int g_Borg_Chest_Check = 0;
int g_Borg_Leg_Display = 0;
int g_Borg_Leg_Check = 0;
int g_Continuous_Hours = 0;
int g_BT_Adapter_Off = 0;

int g_Std_Scale_Spo2_High = 0;
int g_Std_Scale_Spo2_Low = 0;
int g_Std_Scale_Pulse_High = 0;
int g_Std_Scale_Pulse_Low = 0;
int g_List_Thinning = 0;

int g_Start_By_Time = 0;
int g_Sensor_Setting = 0;
int g_Report_Group = 0;
int g_Alarm_Wait_Sec = 0;
int g_Rx_Error_Wait_Sec = 0;
int g_Mat_Com_Port = 0;
int g_Mat_Stop_Bits = 0;
int g_Mat_Baud = 0;
int g_Mat_Data_Bits = 0;
int g_Mat_Parity = 0;
int g_Display_Interval_Sec = 0;
int g_Comm_Interval_Sec = 0;
int g_File_Join_Limit = 0;
int g_Alarm1_Off = 0;
QString g_Alarm1_Sound_File;
QString g_Alarm2_Sound_File;
QString g_Pulse_Sound_File;
int g_Rest_Timing_Off = 0;
int g_Borg_Chest_Mode = 0;
int g_Borg_Legs_Mode = 0;
int g_Lap_Timing_Off = 0;
int g_Rx_Maker_Kind = 0;
int g_Walk_Start_Mode = 0;
int g_Auto_Stop_Off = 0;
int g_Retry_Window_Sec = 0;
int g_Borg_Chest_Chime = 0;
int g_Borg_Legs_Chime = 0;
int g_Run_Mode = 0;
int g_Walk_Wait_At_Start = 0;
int g_Rx_Data_Format = 0;
int g_Rx_Threshold = 0;
int g_Stop_After_Recovery = 0;
std::array<int, 75> g_Borg_Input_Minutes{};
int g_Borg_Auto_Popup = 0;

int g_Param_Changed = 0;

int g_List_Col = 0;
QString g_Test_Lap_Form_Word;
QString g_Diagnosis_Text;
int g_Params_Saved = 0;

int g_BT_Link_Mode = 0;
QString g_BT_Device_Address;
std::array<QString, 5> g_BT_Pin{};
int g_Device_Interval_Sec = 0;
