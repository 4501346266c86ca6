#include "graphs/Module1_TrendGraph.h"

void Module1::Graph_Make_Reset() {}
