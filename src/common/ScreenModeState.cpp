#include "common/ScreenModeState.h"

int g_Screen_Mode = 0;
int g_RT_Screen_Size = 0;
int g_Menu_Screen_Mode = 0;
int g_Screen_Mode_Pending = 0;
int g_Menu_Screen_Mode_Pending = 0;
