#include "graphs/Module1_TrendGraph.h"

void Module1::Time_Axis_Labels() {}
