#pragma once

#include <QString>

// Program-wide state of the history lists: the listing, the search, the sort, the folders and
// the pressed row.

// ".KPF" files found by the last listing of the data folder (or hits of the last search).
extern int g_List_File_Count;

// Row to select in the history list after a save: 1 the first, 3 and 5 g_Refresh_Row.
extern int g_List_Reselect_Mode;
extern int g_Refresh_Row;
extern int g_List_Number;
extern int g_Search_Item_Chosen;

// The history list's search, sort and folders: the direction of the next sort (0 ascending),
// the row selected again after a rebuild, the pressed row, the copy destination, which folder
// is listed (0 the data folder, 1 the chosen one) and 1 while the folder frame opens without
// rebuilding the list.
extern int g_Hist_Sort_Toggle;
extern int g_List_Saved_Row;
extern int g_List_Row;
extern QString g_Other_Folder;
extern int g_Selected_Folder_Listed;
extern int g_No_List_Refresh;

// The history list's press and opening: the texts the file operations show for the pressed
// row, the key of the test last opened, the RT-capture file a shown patient took data from,
// whether the opened recording holds the end code 260, the opened window's length and the live
// test's stop mark.
extern QString g_Row_Kdf_Path;
extern QString g_Row_Tip_Number_ID;
extern QString g_Row_Tip_Name_Date;
extern double g_Opened_File_Key;
extern QString g_RT_Taken_File;
extern int g_Code260_Found;
extern int g_Opened_Window_Samples;
extern int g_Live_Stopped;
