/*
 * Defines History_RefDistance_Graph, which runRefDistanceComparison calls twice, with an empty
 * body.
 */
#include "graphs/Module1_CompareGraphs.h"

void Module1::History_RefDistance_Graph() {}
