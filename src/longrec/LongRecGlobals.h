#pragma once

// Program-wide state of the long-recording window's graphs and reports. The length of the
// analysed range, g_F22_View_Count, is shared with the time helpers (shell/Globals.h).

// The first sample of the analysed range.
extern int g_F22_View_Start;
// 1 while the window hides its SpO2 drop graphs.
extern int g_Spo2_Drop_Hidden;
