#pragma once

#include <QString>

// The clock arithmetic of a test opened on its saved walk-test graph. Minutes are whole
// numbers as the phase fields hold them; seconds are counted in 32 bits, so no phase length or
// clock time overflows.
namespace openwalk {

// The walk start of a window whose first sample was taken at `firstSampleTime` ("hh:mm:ss"):
// that time plus the pre-walk rest, on the clock of the samples (past midnight it starts again
// at 00:00:00). Empty when the time or the minutes cannot be read.
QString walkStartAfterRest(const QString& firstSampleTime, const QString& preRestMinutes);

// The walk time left after a stop `stopAfterStart` ("hh:mm:ss" after the walk start) in a walk
// of `walkMinutes`; no stop time leaves the whole walk.
QString remainingWalkTime(int walkMinutes, const QString& stopAfterStart);

}  // namespace openwalk
