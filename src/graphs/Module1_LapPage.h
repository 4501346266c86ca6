#pragma once

// The lap page: lap times and speeds of the shown test, their averages and the distance from the
// laps, and the lap-time and speed graphs, alone or against the compared past tests.
namespace Module1 {

void Lap_Speed_Analysis();
// The lap-time axis step from the longest lap of the last run, with its tick captions.
void Lap_Axis_Set();

}  // namespace Module1

namespace graphs {

// Run, picker, run: the first run finds the longest lap, the second draws on the axis for it.
void runLapPage();

}  // namespace graphs
