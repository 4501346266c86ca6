#pragma once

// The statistics of the long-recording window's analysis that its menu refreshes when it closes
// the hourly strips.
namespace Module1 {

// Time and share with SpO2 below and pulse rate above the set thresholds.
void F22_Threshold_Stats();
// Runs of consecutive SpO2 decline and rise, with the range graphs.
void F22_Drop_Rise_Stats();

// The analysis of the shown range with its graphs and durations, and the trend graphs over it;
// the page change and the print job redraw through them.
void F22_Analysis_Refresh();
void F22_Trend_Graph();

}  // namespace Module1
