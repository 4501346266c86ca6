/*
 * Defines Sample_List_Show with an empty body; calling it changes nothing.
 */
#include "graphs/Module1_TrendGraph.h"

void Module1::Sample_List_Show() {}
