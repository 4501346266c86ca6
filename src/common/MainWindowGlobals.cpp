/*
 * Holds the one definition of the main window's shared state, numbers starting at 0 and texts
 * empty.
 */
#include "common/MainWindowGlobals.h"

int g_Borg_Edit_Index = 0;

int g_Recovery_Edit_Pending = 0;
int g_Borg_Hover_Index = 0;
int g_Sex_Set_By_Code = 0;

int g_Distance_Entered = 0;

int g_Dl_List_Quiet = 0;
int g_Scale_Spo2_Top = 0;
int g_Scale_Pulse_Top = 0;
int g_Scale_Spo2_Bottom = 0;
int g_Scale_Pulse_Bottom = 0;
int g_Window_Samples_Kept = 0;
QString g_Lap_Length_Trimmed;

double g_Os_Version = 0;

QString g_Focus_Text;
QString g_Start_Time_At_Focus;
QString g_Test_Date_At_Focus;

QString g_Check_Name;

int g_Saved_As_New = 0;
Saved_Test_Fields g_Saved_Test_Fields;
int g_Check_Sex = 0;
int g_Check_Era = 0;
int g_Check_O2_Use = 0;
int g_Field_Changed = 0;
int g_Test_File_Loaded = 0;
int g_Patient_Search_Key = 0;
// Runs index for index with Borg_Chest_Unrated in g_Saved_Test_Fields; that flag tells a kept 0
// without a rating from a rated 0.
std::array<double, 75> g_Borg_Chest_Values{};
std::array<double, 75> g_Borg_Leg_Values{};

int g_Test_Opened_From_List = 0;
