#pragma once

#include <QString>
#include <vector>

// The report flags of kinds 0 to 9 (1 = make this kind in the next print job), written by the
// report selection window's Preview and Print and cleared by the print jobs at their end.
extern int g_Report_Flag_Hour_Graph;
extern int g_Report_Flag_Recovery;
extern int g_Report_Flag_Walk_I;
extern int g_Report_Flag_Distance;
extern int g_Report_Flag_Lap;
extern int g_Report_Flag_Target_HR;
extern int g_Report_Flag_Patient;
extern int g_Report_Flag_Data_List;
extern int g_Report_Flag_Spo2_Pr;
extern int g_Report_Flag_Walk_II;
// What the print job does with each flagged report: 1 preview, 2 print.
extern int g_Report_Action;

// The samples of the shown window as the last print job that filled them left them: element k
// holds sample g_Print_Start + k. g_Print_Count and g_Csv_Count are the window's sample count.
extern std::vector<int> g_Print_Spo2;
extern std::vector<int> g_Print_Pulse;
extern std::vector<QString> g_Print_Time;
extern int g_Print_Count;
extern int g_Csv_Count;
extern int g_Print_Start;

namespace reports {

// The flag of report kind 0 to 9.
int& reportFlag(int kind);

}  // namespace reports
