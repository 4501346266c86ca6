/*
 * Defines the globals through which the selection window, the print jobs and the reports pass
 * flags, the chosen action and samples, and gives access to the flags by kind number.
 */
#include "reports/ReportGlobals.h"

#include <array>

int g_Report_Flag_Hour_Graph = 0;
int g_Report_Flag_Recovery = 0;
int g_Report_Flag_Walk_I = 0;
int g_Report_Flag_Distance = 0;
int g_Report_Flag_Lap = 0;
int g_Report_Flag_Target_HR = 0;
int g_Report_Flag_Patient = 0;
int g_Report_Flag_Data_List = 0;
int g_Report_Flag_Spo2_Pr = 0;
int g_Report_Flag_Walk_II = 0;
int g_Report_Action = 0;

std::vector<int> g_Print_Spo2;
std::vector<int> g_Print_Pulse;
std::vector<QString> g_Print_Time;
int g_Print_Count = 0;
int g_Csv_Count = 0;
int g_Print_Start = 0;

namespace reports {

int& reportFlag(int kind) {
    // The position is the kind number: kind 9 is Walk_II, not the one after Walk_I. The returned
    // reference writes straight to the global; a kind outside 0 to 9 throws.
    static const std::array<int*, 10> flags = {&g_Report_Flag_Hour_Graph, &g_Report_Flag_Recovery,
                                               &g_Report_Flag_Walk_I,     &g_Report_Flag_Distance,
                                               &g_Report_Flag_Lap,        &g_Report_Flag_Target_HR,
                                               &g_Report_Flag_Patient,    &g_Report_Flag_Data_List,
                                               &g_Report_Flag_Spo2_Pr,    &g_Report_Flag_Walk_II};
    return *flags.at(static_cast<std::size_t>(kind));
}

}  // namespace reports
