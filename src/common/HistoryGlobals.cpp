/*
 * Defines the one copy of the history lists' shared state; numbers start at zero and texts empty.
 * The file key is a double, unlike the flags and rows.
 */
#include "common/HistoryGlobals.h"

int g_List_File_Count = 0;

int g_List_Reselect_Mode = 0;
int g_Refresh_Row = 0;
int g_List_Number = 0;
int g_Search_Item_Chosen = 0;

int g_Hist_Sort_Toggle = 0;
int g_List_Saved_Row = 0;
int g_List_Row = 0;
QString g_Other_Folder;
int g_Selected_Folder_Listed = 0;
int g_No_List_Refresh = 0;

QString g_Row_Kdf_Path;
QString g_Row_Tip_Number_ID;
QString g_Row_Tip_Name_Date;
double g_Opened_File_Key = 0.0;
QString g_RT_Taken_File;
int g_Code260_Found = 0;
int g_Opened_Window_Samples = 0;
int g_Live_Stopped = 0;
