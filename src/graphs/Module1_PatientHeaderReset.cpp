#include "graphs/Module1_TrendGraph.h"

void Module1::Patient_Header_Reset() {}
