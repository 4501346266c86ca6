/*
 * Runs the lap analysis on both sides of the axis setter.
 */
#include "graphs/LapRun.h"
#include "graphs/Module1_LapPage.h"

void Module1::Lap_Speed_Analysis() {}

void Module1::Lap_Axis_Set() {}

void graphs::runLapPage() {
    Module1::Lap_Speed_Analysis();
    Module1::Lap_Axis_Set();
    Module1::Lap_Speed_Analysis();
}
