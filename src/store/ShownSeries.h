#pragma once

#include <QString>

// Program-wide state of the shown recording.

// Seconds between two samples of the shown recording (1, 2 or 4).
extern int g_Sample_Interval;

// Its start and end, and the number of samples of the walk-test window.
extern QString g_Rec_Start_Date;
extern QString g_Rec_End_Date;
extern QString g_Rec_Start_Time;
extern QString g_Rec_End_Time;
extern int g_Window_Samples;
// 1 once the sample/position maps of the plot are built for the series.
extern int g_Plot_X_Built;
