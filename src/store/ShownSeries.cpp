/*
 * Defines the single set of globals that describes the shown recording, so code including the
 * header reads and writes the same series.
 */
#include "store/ShownSeries.h"

int g_Sample_Interval = 1;

QString g_Rec_Start_Date;
QString g_Rec_End_Date;
QString g_Rec_Start_Time;
QString g_Rec_End_Time;
int g_Window_Samples = 0;

int g_Plot_X_Built = 0;

store::PlotArray<int> g_Sample_Spo2;
store::PlotArray<int> g_Sample_Pulse;
store::PlotArray<QString> g_Sample_Time;

store::PlotArray<int> g_Sample_Spo2_Marked;
// Holds the last index, so 0 does not tell an empty series from one sample.
int g_Sample_Count = 0;

int g_Window_First = 0;

int g_Test_Samples = 0;

store::PlotArray<int> g_Plot_Sample_No;
store::PlotTimes g_Plot_Time;

std::vector<int> g_Orig_Spo2;
std::vector<int> g_Orig_Pulse;
std::vector<QString> g_Orig_Sample_Time;
store::PlotArray<int> g_Orig_Plot_Sample_No;
store::PlotTimes g_Orig_Plot_Time;
int g_Orig_Copied = 0;

QString g_Rec_Length_Text;

std::vector<int> g_Sample_Flag;
