#include "graphs/AreaRun.h"

void graphs::areaResults(Form2& /*f*/, AreaRun& /*run*/) {}
