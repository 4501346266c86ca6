#include "graphs/AreaRun.h"

void graphs::areaSamplePass(Form2& /*f*/, AreaRun& /*run*/) {}
