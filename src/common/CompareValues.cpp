/*
 * Defines the shared texts of the past test under comparison; they all start empty, which for a
 * rest means that it does not exist.
 */
#include "common/CompareValues.h"

QString g_Cmp_Rest1_Start;
QString g_Cmp_Rest2_Start;
QString g_Cmp_Rest3_Start;
QString g_Cmp_Rest4_Start;
QString g_Cmp_Rest5_Start;
QString g_Cmp_Rest1_Length;
QString g_Cmp_Rest2_Length;
QString g_Cmp_Rest3_Length;
QString g_Cmp_Rest4_Length;
QString g_Cmp_Rest5_Length;
QString g_Cmp_MRC;
QString g_Cmp_GOLD;
QString g_Cmp_BP_Sys_Before;
QString g_Cmp_BP_Dia_Before;
QString g_Cmp_BP_Sys_After;
QString g_Cmp_BP_Dia_After;

// One element more than the twenty items, so that item numbers index it directly.
std::array<QString, 21> g_Cmp_Free_Item;
QString g_Cmp_Blood_pH;
QString g_Cmp_Blood_PaO2;
QString g_Cmp_Blood_PaCO2;
QString g_Cmp_BP_Sys_During;
QString g_Cmp_BP_Dia_During;
QString g_Cmp_Ref_Dist_Text;
QString g_Cmp_Achievement_Text;
QString g_Cmp_Measure_Time;
QString g_Cmp_Analysis_Time;
