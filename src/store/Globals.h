#pragma once

#include <QString>
#include <array>
#include <vector>

#include "store/PlotArray.h"
#include "store/PlotTimes.h"
#include "store/TestRecord.h"

// Program-wide state of the stored tests: the record of the current test, the sample series of
// the shown recording and of the past test in comparison, and the values the test loader and
// the save carry between the main window's handlers.

// The record every reader and writer of a .KPF file goes through.
extern store::Test_Record Test_Record;

// Sample series of the shown recording, indexed from 0; g_Sample_Count is the index of the last
// sample, so a series holds g_Sample_Count + 1 samples. The arrays are sized larger than that
// (the room a live test or a drawing may reach), holding only what was written.
extern store::PlotArray<int> g_Sample_Spo2;
extern store::PlotArray<int> g_Sample_Pulse;
extern store::PlotArray<QString> g_Sample_Time;
// The SpO2 series with 355 in every sample inside a rest.
extern store::PlotArray<int> g_Sample_Spo2_Marked;
extern int g_Sample_Count;
// The first sample of the walk-test window; its number of samples, g_Window_Samples, and the
// clock values of the recording, g_Rec_..., are shared with the time helpers (shell/Globals.h).
extern int g_Window_First;
// Planned length of a live test in samples, the room a loader adds behind a series.
extern int g_Test_Samples;
// Per-point arrays of the trend drawing, enlarged with the series.
extern store::PlotArray<int> g_Plot_Sample_No;
extern store::PlotTimes g_Plot_Time;
// The series as they were before a walk-stop fill (valid when g_Orig_Copied is 1).
extern std::vector<int> g_Orig_Spo2;
extern std::vector<int> g_Orig_Pulse;
extern std::vector<QString> g_Orig_Sample_Time;
extern store::PlotArray<int> g_Orig_Plot_Sample_No;
extern store::PlotTimes g_Orig_Plot_Time;
extern int g_Orig_Copied;

// The past test shown in comparison, coded as the series above.
extern std::vector<int> g_Cmp_Spo2;
extern std::vector<int> g_Cmp_Pulse;
extern std::vector<QString> g_Cmp_Sample_Time;
extern std::vector<int> g_Cmp_Spo2_Marked;
extern int g_Cmp_Sample_Count;
// Number of past tests chosen for comparison (0 = none).
extern int g_Cmp_Count;

// ".KPF" files found by the last listing of the data folder (or hits of the last search).
extern int g_List_File_Count;
// The operating system's version number, 0 when not recognised.
extern double g_Os_Version;

// The open test: its base name (no folder, no extension), its name part and its key.
extern QString g_Test_File;
extern QString g_File_Patient_Name;
extern double g_File_Key;
// The chosen test's own file name (no folder, no extension) as the history list found it: a
// name cut in its record or made safe for the file system still finds its file. It counts
// only while its key is g_File_Key's.
extern QString g_File_Base_Name;
// Identity of the stored test last opened from the history list.
extern QString g_Opened_Key_Text;
extern QString g_Opened_Patient_Name;
extern QString g_Opened_Test_File;
// The pre-registered or RT-capture patient file last brought into the open test: its new base
// name, its test date as read, and the name and key it was renamed with.
extern QString g_Import_File;
extern QString g_Import_Test_Date;
extern QString g_Import_Patient_Name;
extern QString g_Import_Key_Text;

// The length of the shown recording "hh:mm:ss".
extern QString g_Rec_Length_Text;

// Restore selector of the test loader: 0 standard, 1 and 4 saved axes and window, 2 saved
// view, 3 saved axes with the current window.
extern int g_Graph_Kind;
// Values the test loader takes from the record; the savers write them back.
extern int g_Base_Line_Offset;
extern int g_Saved_Spo2_Recovery_Ref;
extern int g_Saved_Pulse_Recovery_Ref;
extern int g_Saved_Spo2_Recovery_Value;
extern int g_Saved_Pulse_Recovery_Value;
extern QString g_Saved_Spo2_Recovery_Time;
extern QString g_Saved_Pulse_Recovery_Time;
// Comment marks and rest markers, elements 1..10.
extern std::array<int, 11> g_Comment_Time;
extern int g_Rest_Marker_Count;
extern int g_Rest_Draw_Count;
extern int g_Rest_Marker_Pos;
extern std::array<int, 11> g_Rest_Marker_Start;
extern std::array<int, 11> g_Rest_Marker_End;
extern int g_Walk_Stop_Sample;
extern int g_Live_Started;
extern int g_Axis_Spo2_Top;
extern int g_Axis_Pulse_Top;
extern int g_Axis_Spo2_Bottom;
extern int g_Axis_Pulse_Bottom;
extern int g_Saved_Window_First;
extern int g_Saved_Window_Samples;
extern int g_View_Spo2_Top;
extern int g_View_Pulse_Top;
extern int g_View_Spo2_Bottom;
extern int g_View_Pulse_Bottom;
extern int g_View_Window_First;
extern int g_View_Sample_Count;
extern int g_Pre_Rest_Samples;
extern int g_Post_Rest_Samples;
extern int g_Pre_Rest_Shortfall;
extern int g_Pre_Rest_Shortfall_Keep;
extern int g_Loaded_Pre_Rest_Shortfall;
extern int g_Tail_Shortfall;
extern int g_Auto_Scale;
extern int g_Walk_Graph_Source;
extern QString g_Test_Protocol_Code;
extern int g_Graph_Spare_1;
extern int g_Graph_Spare_2;

// The test date and start-time change: the text a field held when it took the focus ("*" once
// accepted), the references of a change, and 1 after a confirmed start-time change.
extern QString g_Focus_Text;
extern QString g_Start_Time_At_Focus;
extern QString g_Test_Date_At_Focus;
extern int g_Start_Time_Changed;

// The save of the shown test and the refresh after it.
extern QString g_Check_Name;
extern QString g_Check_Start_Time;
extern int g_Saved_As_New;
// Row to select in the history list after a save: 1 the first, 3 and 5 g_Refresh_Row.
extern int g_List_Reselect_Mode;
extern int g_Refresh_Row;
extern int g_List_Number;
extern int g_Search_Item_Chosen;
extern int g_Range_Start_Index;
extern int g_Range_End_Index;
extern int g_Range_Start;
extern QString g_Walk_Start_Time;
extern QString g_Walk_Stop_Time;
extern int g_Walk_Graph_Made;
extern int g_File_Is_Pretest;
extern int g_File_Is_Rt_Capture;
extern int g_Past_Test_State;
extern double g_Past_File_Key;
extern QString g_Past_File_Name;
extern int g_Birth_Era;
extern int g_O2_Use;
// The download: recordings capped at the window's sample limit have g_DL_Count 32767.
extern int g_DL_Count;
extern QString g_Download_Model;
// The unsaved-change check of the main window's test data: the copies of the fields taken when
// a test is shown, the saved choices, the per-minute Borg values and the protocol's minutes.
struct Saved_Test_Fields {
    std::array<QString, 9> Text2;
    QString Combo1, Combo2, Combo3, Combo4, Combo10, Combo15;
    QString Label14, Text8, End_Date, End_Time, Measuring_Time;
    std::array<QString, 8> Text3;
    std::array<QString, 4> Text9;
    std::array<QString, 2> Combo11, Combo12;
    std::array<QString, 29> Text12;
    std::array<QString, 30> Combo13;
    QString Text11;
    // The Borg minutes without a rating, which the kept values hold as 0.
    std::array<bool, 75> Borg_Chest_Unrated{};
    std::array<bool, 75> Borg_Legs_Unrated{};
};
extern Saved_Test_Fields g_Saved_Test_Fields;
extern int g_Check_Sex;
extern int g_Check_Era;
extern int g_Check_O2_Use;
extern int g_Field_Changed;
extern int g_Test_File_Loaded;
extern int g_Patient_Search_Key;
extern int g_Pre_Rest_Steps;
extern int g_Walk_Steps;
extern int g_Post_Rest_Steps;
extern std::array<double, 75> g_Borg_Chest_Values;
extern std::array<double, 75> g_Borg_Leg_Values;
// The main window's activation: a live measurement in progress, parameters saved since the
// last activation, and a test once opened from a history list.
extern int g_Live_Running;
extern int g_Params_Saved;
extern int g_Test_Opened_From_List;

// Per-sample flag of the shown recording, indexed as g_Sample_Spo2: 0 usable, 254 unusable, or
// the device's own code for the sample.
extern std::vector<int> g_Sample_Flag;

// 1 once the graph state of the shown test is in its record file; the history grid's selection
// checks and clears it.
extern int g_Graph_Saved;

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
