/*
 * Defines the main window's shared state, starting at zero or empty, so that several windows can
 * read and set one copy.
 */
#include "mainwindow/MainWindowGlobals.h"

int g_List_Col = 0;
QString g_Test_Lap_Form_Word;
QString g_Diagnosis_Text;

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
