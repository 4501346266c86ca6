#pragma once

#include <QString>
#include <vector>

// The past test shown in comparison, coded as the series of the shown recording.
extern std::vector<int> g_Cmp_Spo2;
extern std::vector<int> g_Cmp_Pulse;
extern std::vector<QString> g_Cmp_Sample_Time;
extern std::vector<int> g_Cmp_Spo2_Marked;
extern int g_Cmp_Sample_Count;
