/*
 * Defines two drawing flags shared across the program, both initially 0.
 */
#include "graphs/FirstDrawFlags.h"

int g_First_Draw_Done = 0;
int g_New_Data_Loaded = 0;
