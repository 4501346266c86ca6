#include "longrec/LongRecGlobals.h"

int g_F22_View_Start = 0;
int g_Spo2_Drop_Hidden = 0;
