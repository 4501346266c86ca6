#pragma once

// The statistics of the long-recording window's analysis that its menu refreshes when it closes
// the hourly strips.
namespace Module1 {

// Time and share with SpO2 below and pulse rate above the set thresholds.
void F22_Threshold_Stats();
// Runs of consecutive SpO2 decline and rise, with the range graphs.
void F22_Drop_Rise_Stats();

// Re-runs the analysis of the shown range: the mask, the time captions, the range graphs, both
// statistics and the end line of the analysed part.
void F22_Analysis_Refresh();
// Draws the SpO2 and pulse-rate graphs of the shown range.
void F22_Range_Graph();
// Draws the whole-recording trend graphs; the page change and the print job redraw through it.
void F22_Trend_Graph();

}  // namespace Module1
