#pragma once

#include <QString>
#include <array>

// Program-wide state of the main window that other windows read or set.

// The Borg tables of the main window: the box being filled.
extern int g_Borg_Edit_Index;

// Sub-tabs and entry fields of the main window: a recovery-reference change not yet saved or
// cancelled, the Borg value button last under the pointer, and a sex option just set by code.
extern int g_Recovery_Edit_Pending;
extern int g_Borg_Hover_Index;
extern int g_Sex_Set_By_Code;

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

// The operating system's version number, 0 when not recognised.
extern double g_Os_Version;

// The test date and start-time change: the text a field held when it took the focus ("*" once
// accepted), the references of a change, and 1 after a confirmed start-time change.
extern QString g_Focus_Text;
extern QString g_Start_Time_At_Focus;
extern QString g_Test_Date_At_Focus;

// The save of the shown test and the refresh after it.
extern QString g_Check_Name;
extern int g_Saved_As_New;

// The unsaved-change check of the main window's test data: the copies of the fields taken when
// a test is shown, the saved choices and the per-minute Borg values.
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
extern std::array<double, 75> g_Borg_Chest_Values;
extern std::array<double, 75> g_Borg_Leg_Values;

// A test once opened from a history list.
extern int g_Test_Opened_From_List;
