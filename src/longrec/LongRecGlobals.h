#pragma once

#include <QString>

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
// The opened recording: the white highlight of the trend graphs (none while both are 0), the
// extremes the hourly strips fall back on, and the walk-start clock "hh:mm:ss" of its record.
extern int g_F22_Sel_Start;
extern int g_F22_Sel_End;
extern int g_Hour_Spo2_Max;
extern int g_Hour_Spo2_Min;
extern int g_Hour_Pulse_Max;
extern int g_Hour_Pulse_Min;
extern QString g_Walk_Start_Hms;
