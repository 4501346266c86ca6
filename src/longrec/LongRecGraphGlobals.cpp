/*
 * Defines the flag for a drag selection's redraw, initially off.
 */
#include "longrec/LongRecGraphGlobals.h"

int g_F22_Sel_Preview = 0;
