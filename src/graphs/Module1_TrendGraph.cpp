/*
 * Defines Trend_Graph_Draw with an empty body; calling it changes nothing.
 */
#include "graphs/Module1_TrendGraph.h"

void Module1::Trend_Graph_Draw() {}
