/*
 * Defines the shared comparison maxima and phase positions, all starting at 0.
 */
#include "graphs/EvalGraphGlobals.h"

int g_Cmp_Max_Distance = 0;
int g_Cmp_Max_Time = 0;

int g_Area_X_Lead_Start = 0;
int g_Area_X_Walk_Start = 0;
int g_Area_X_Walk_End = 0;
int g_Area_X_Recovery_End = 0;
