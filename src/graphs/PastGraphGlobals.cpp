/*
 * Defines the shared past-test state: the plot tables start empty, while both Borg tables start as
 * 2501 zeros, positions 0 to 2500.
 */
#include "graphs/PastGraphGlobals.h"

std::vector<QString> g_Cmp_Plot_Time;
std::vector<int> g_Cmp_Plot_Spo2;
std::vector<int> g_Cmp_Plot_Pulse;
QString g_Cmp_Start_Date;
QString g_Cmp_End_Date;
QString g_Cmp_Start_Time;
QString g_Cmp_End_Time;
int g_Cmp_Graph_Black = 0;
int g_Cmp_Walk_Stop_Sample = 0;
int g_Click_Pos = 0;

std::vector<double> g_Cmp_Plot_Borg_Chest(2501);
std::vector<double> g_Cmp_Plot_Borg_Legs(2501);
int g_Graphs_Prepared = 0;
