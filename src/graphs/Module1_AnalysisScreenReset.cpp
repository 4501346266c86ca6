#include "graphs/Module1_TrendGraph.h"

void Module1::Analysis_Screen_Reset() {}
