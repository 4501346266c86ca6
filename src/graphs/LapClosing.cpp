#include "graphs/LapRun.h"

void graphs::lapSecondPass(Form2& /*f*/, LapRun& /*run*/) {}

void graphs::lapTitles(Form2& /*f*/, LapRun& /*run*/) {}

void graphs::lapStandardValues(Form2& /*f*/, LapRun& /*run*/) {}
