#pragma once

// The clearing of the RT-capture log's markers, which the graph creation runs before it rebuilds
// a walk-test graph from the log.
namespace live {

// Clears the markers before a walk-test graph is rebuilt from the log: rests 0..10 of the log
// with their texts and comment times, the walk-stop sample, both rest counts, and the rest
// marks of samples 0..g_Window_Samples as far as the marks reach. Laps, Borg values, clock
// times and the log's walk stop stay.
void resetRtMarkers();

}  // namespace live
