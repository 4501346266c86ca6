/*
 * Gives storage to the strings CompareValues.h declares; each is a null QString, which counts as
 * empty, until other code assigns it.
 */
#include "CompareValues.h"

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
