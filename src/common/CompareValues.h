#pragma once

#include <QString>
#include <array>

// The previous test's values the comparison view keeps beside its results: rests (start and
// length mm分ss秒, empty when the rest does not exist), MRC grade, GOLD stage and blood pressure.
extern QString g_Cmp_Rest1_Start;
extern QString g_Cmp_Rest2_Start;
extern QString g_Cmp_Rest3_Start;
extern QString g_Cmp_Rest4_Start;
extern QString g_Cmp_Rest5_Start;
extern QString g_Cmp_Rest1_Length;
extern QString g_Cmp_Rest2_Length;
extern QString g_Cmp_Rest3_Length;
extern QString g_Cmp_Rest4_Length;
extern QString g_Cmp_Rest5_Length;
extern QString g_Cmp_MRC;
extern QString g_Cmp_GOLD;
extern QString g_Cmp_BP_Sys_Before;
extern QString g_Cmp_BP_Dia_Before;
extern QString g_Cmp_BP_Sys_After;
extern QString g_Cmp_BP_Dia_After;

// The past test taken into the comparison as its reports print it: free items 1 to 20 (index 0
// unused), blood gases, blood pressure during the walk, reference distance ("±82" after it under
// formula Ⅰ) and achievement (empty for none), and its measuring and analysis times.
extern std::array<QString, 21> g_Cmp_Free_Item;
extern QString g_Cmp_Blood_pH;
extern QString g_Cmp_Blood_PaO2;
extern QString g_Cmp_Blood_PaCO2;
extern QString g_Cmp_BP_Sys_During;
extern QString g_Cmp_BP_Dia_During;
extern QString g_Cmp_Ref_Dist_Text;
extern QString g_Cmp_Achievement_Text;
extern QString g_Cmp_Measure_Time;
extern QString g_Cmp_Analysis_Time;
