/*
 * Defines the lap page's shared values, all zero at program start.
 */
#include "graphs/LapGlobals.h"

int g_Lap_Max_Sec = 0;
std::array<int, 36> g_Own_Lap_Sec{};
int g_Lap_Calc_On_Open = 0;
