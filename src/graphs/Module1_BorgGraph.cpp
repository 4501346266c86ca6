/*
 * Defines Borg_Graph_Draw with an empty body; calling it changes nothing.
 */
#include "graphs/Module1_TrendGraph.h"

void Module1::Borg_Graph_Draw() {}
