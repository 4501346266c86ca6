#pragma once

#include <array>

// Program-wide state of the lap page.

// The longest lap of the shown test in seconds; the lap-time axis is picked from it.
extern int g_Lap_Max_Sec;
// The shown test's lap seconds, lap i + 1 in element i, kept for the comparison graphs.
extern std::array<int, 36> g_Own_Lap_Sec;
// 1 only during the first lap run while a test is opened from the history list.
extern int g_Lap_Calc_On_Open;
