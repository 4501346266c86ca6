#include "graphs/LapRun.h"

void graphs::lapCompareGraphs(Form2& /*f*/, LapRun& /*run*/) {}
