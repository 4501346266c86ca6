/*
 * Holds the clicked graph and position, both 0 at start.
 */
#include "graphs/RestRangeGlobals.h"

int g_Marker_Click = 0;
int g_Marker_Click_Pos = 0;
