/*
 * Defines five program-wide integers, each starting at 0.
 */
#include "graphs/TrendGlobals.h"

int g_Cmp_Loading = 0;
int g_Multi_Select = 0;
int g_Max_Sample_Count = 0;
int g_No_Break_Draw = 0;
int g_Recovery_Past_Window = 0;
