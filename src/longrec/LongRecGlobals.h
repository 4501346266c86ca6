#pragma once

// Program-wide state of the long-recording window's graphs and reports. The length of the
// analysed range, g_F22_View_Count, is shared with the time helpers (shell/Globals.h).

// The first sample of the analysed range.
extern int g_F22_View_Start;
// 1 while the window hides its SpO2 drop graphs.
extern int g_Spo2_Drop_Hidden;

// The analysis: the samples left out at each end of the analysed range, and the mean SpO2 of
// the first analysis after a recording was opened (0 until then).
extern int g_F22_View_Mask;
extern int g_Spo2_Mean_First;
