/*
 * Defines the comparison series as globals that start out empty.
 */
#include "store/CompareSeries.h"

std::vector<int> g_Cmp_Spo2;
std::vector<int> g_Cmp_Pulse;
std::vector<QString> g_Cmp_Sample_Time;
std::vector<int> g_Cmp_Spo2_Marked;
int g_Cmp_Sample_Count = 0;
