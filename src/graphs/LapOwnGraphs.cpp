#include "graphs/LapRun.h"

void graphs::lapTimeGraph(Form2& /*f*/, LapRun& /*run*/) {}

void graphs::lapTimeControlsOff(Form2& /*f*/) {}

void graphs::lapSpeedGraph(Form2& /*f*/, LapRun& /*run*/) {}

void graphs::lapSpeedControlsOff(Form2& /*f*/) {}
