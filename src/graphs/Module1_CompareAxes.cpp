/*
 * Runs each comparison as graph, axis setter, graph. The graph has to come last, since whatever a
 * setter changes can show only in a drawing made after it.
 */
#include "graphs/Module1_CompareGraphs.h"

void Module1::RefDist_Axis_Set() {}

void Module1::History_Time_Axis_Set() {}

void Module1::History_Distance_Axis_Set() {}

void graphs::runRefDistanceComparison() {
    Module1::History_RefDistance_Graph();
    Module1::RefDist_Axis_Set();
    Module1::History_RefDistance_Graph();
}

void graphs::runRecoveryTimeComparison() {
    Module1::History_Time_Graph();
    Module1::History_Time_Axis_Set();
    Module1::History_Time_Graph();
}

void graphs::runDistanceCorrelation() {
    Module1::History_Distance_Graph();
    Module1::History_Distance_Axis_Set();
    Module1::History_Distance_Graph();
}
