#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "store/PlotRead.h"

// Rows of the sample list and the walk-start list read back into plot positions.
namespace graphs {

// The running number of a list row: the first word of the trimmed row. Empty rows, header rows
// and rows of one word carry none.
std::optional<int> listRowNumber(const QString& row);

// The seconds of the day of the clock time "hh:mm:ss" that a walk-start row shows in its
// characters 9 to 16; none for a row without a time. Midnight is a time like any other.
std::optional<int> walkStartRowSeconds(const QString& row);

// The first plot position from 1 to windowSamples whose clock time is at or after the chosen
// time, plotTimes holding "hh:mm:ss" by plot position (empty where nothing was recorded);
// windowSamples + 1 when there is none. The plotted times run on past midnight, so a time
// earlier in the day than the first plotted one belongs to the next day.
int walkStartPosition(int chosenSeconds, store::PlotRead<QString> plotTimes, int windowSamples);

}  // namespace graphs
