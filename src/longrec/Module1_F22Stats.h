#pragma once

// The statistics of the long-recording window's analysis that its menu refreshes when it closes
// the hourly strips.
namespace Module1 {

// Time and share with SpO2 below and pulse rate above the set thresholds.
void F22_Threshold_Stats();
// Runs of consecutive SpO2 decline and rise, with the range graphs.
void F22_Drop_Rise_Stats();

}  // namespace Module1
