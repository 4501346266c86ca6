#include "graphs/LapRun.h"

void graphs::lapOpening(Form2& /*f*/, LapRun& /*run*/) {}

void graphs::lapAxisSurface(Form2& /*f*/, LapRun& /*run*/) {}

void graphs::lapFirstLoop(Form2& /*f*/, LapRun& /*run*/) {}
