#include "store/ShownSeries.h"

int g_Sample_Interval = 1;

QString g_Rec_Start_Date;
QString g_Rec_End_Date;
QString g_Rec_Start_Time;
QString g_Rec_End_Time;
int g_Window_Samples = 0;

int g_Plot_X_Built = 0;
