#include "longrec/LongRecGlobals.h"

int g_F22_View_Start = 0;
int g_Spo2_Drop_Hidden = 0;
int g_F22_View_Mask = 0;
int g_Spo2_Mean_First = 0;
