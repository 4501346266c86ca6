#pragma once

#include <QString>
#include <vector>
#include "store/PlotArray.h"
#include "store/PlotTimes.h"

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

// Sample series of the shown recording, indexed from 0; g_Sample_Count is the index of the last
// sample, so a series holds g_Sample_Count + 1 samples. The arrays are sized larger than that
// (the room a live test or a drawing may reach), holding only what was written.
extern store::PlotArray<int> g_Sample_Spo2;
extern store::PlotArray<int> g_Sample_Pulse;
extern store::PlotArray<QString> g_Sample_Time;

// The SpO2 series with 355 in every sample inside a rest.
extern store::PlotArray<int> g_Sample_Spo2_Marked;
extern int g_Sample_Count;

// The first sample of the walk-test window.
extern int g_Window_First;

// Planned length of a live test in samples, the room a loader adds behind a series.
extern int g_Test_Samples;

// Per-point arrays of the trend drawing, enlarged with the series.
extern store::PlotArray<int> g_Plot_Sample_No;
extern store::PlotTimes g_Plot_Time;

// The series as they were before a walk-stop fill (valid when g_Orig_Copied is 1).
extern std::vector<int> g_Orig_Spo2;
extern std::vector<int> g_Orig_Pulse;
extern std::vector<QString> g_Orig_Sample_Time;
extern store::PlotArray<int> g_Orig_Plot_Sample_No;
extern store::PlotTimes g_Orig_Plot_Time;
extern int g_Orig_Copied;

// The length of the shown recording "hh:mm:ss".
extern QString g_Rec_Length_Text;

// Per-sample flag of the shown recording, indexed as g_Sample_Spo2: 0 usable, 254 unusable, or
// the device's own code for the sample.
extern std::vector<int> g_Sample_Flag;
