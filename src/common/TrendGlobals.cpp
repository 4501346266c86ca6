/*
 * Gives the shared drawing flags, sample indices and extent their single definition, starting at
 * 0; they are plain globals with no lock or change notice.
 */
#include "common/TrendGlobals.h"

int g_Cmp_Loading = 0;
int g_Multi_Select = 0;
int g_Max_Sample_Count = 0;
int g_No_Break_Draw = 0;
int g_Recovery_Past_Window = 0;
int g_Past_List_Redraw = 0;
int g_Opened_Window_First = 0;
int g_Plot_Window_Offset = 0;

int g_Full_Span_View = 0;

int g_Range_State = 0;
int g_Range_End_Sample = 0;
int g_Data_File_Invalid = 0;
int g_Print_Drawing = 0;

double g_Trend_X_Extent = 0;

int g_Range_Start_Index = 0;
int g_Range_End_Index = 0;
int g_Range_Start = 0;

int g_Walk_Graph_Made = 0;
