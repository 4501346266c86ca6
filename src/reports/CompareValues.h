#pragma once

#include <QString>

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
