#pragma once

#include <QString>

// Program-wide state of the main window that other windows read or set.

// Read or set by the parameter loader: the column of the list cell last pressed, the test's lap
// form as a word ("連続" or "単回"), the diagnosis text of the test data.
extern int g_List_Col;
extern QString g_Test_Lap_Form_Word;
extern QString g_Diagnosis_Text;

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
