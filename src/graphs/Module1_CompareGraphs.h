#pragma once

// The comparison graphs of the evaluation pages over the shown test and up to nine past tests,
// and the pickers of their axis steps.
namespace Module1 {

// Walking distance against the reference distance, per test.
void History_RefDistance_Graph();
// SpO2 and pulse-rate recovery times, per test.
void History_Time_Graph();
// Recovery times against the walking distance.
void History_Distance_Graph();

// Each picks its axis step from the largest value the last drawing found and writes the ticks.
void RefDist_Axis_Set();
void History_Time_Axis_Set();
void History_Distance_Axis_Set();

}  // namespace Module1

namespace graphs {

// Graph, picker, graph: the first drawing finds the largest value, the second draws on the
// step the picker chose from it.
void runRefDistanceComparison();
void runRecoveryTimeComparison();
void runDistanceCorrelation();

}  // namespace graphs
