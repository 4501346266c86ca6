#pragma once

#include <QString>
#include <array>
#include <vector>

// Program-wide state of a past test drawn over the shown one.

// The past test at each plot position of the graphs, read by the cursor read-outs.
extern std::vector<QString> g_Cmp_Plot_Time;
extern std::vector<int> g_Cmp_Plot_Spo2;
extern std::vector<int> g_Cmp_Plot_Pulse;
// The past test's recording: first and last dates "yyyy/mm/dd" and times "hh:mm:ss".
extern QString g_Cmp_Start_Date;
extern QString g_Cmp_End_Date;
extern QString g_Cmp_Start_Time;
extern QString g_Cmp_End_Time;
// 1: both past traces in the window-text colour (the comparison and printing), else red and
// blue.
extern int g_Cmp_Graph_Black;
// The past test's walk-stop sample; 0 = not stopped.
extern int g_Cmp_Walk_Stop_Sample;
// The running x of the evaluation axes' numbers, left after the last one.
extern int g_Click_Pos;

// The past test's chest and legs Borg value at each position 0 to 2500 of the comparison graph,
// and 1 once its window was taken from its record.
extern std::vector<double> g_Cmp_Plot_Borg_Chest;
extern std::vector<double> g_Cmp_Plot_Borg_Legs;
extern int g_Graphs_Prepared;
