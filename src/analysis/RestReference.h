#pragma once

#include <QString>
#include <optional>

#include "analysis/PhaseWindows.h"

// The patient's resting SpO2 and pulse rate, against which the recovery is judged.
namespace analysis {

struct RestReference {
    int spo2 = 0;
    int pulse = 0;
};

// Method 0: the minute before the walk start for tests dated after 2010/04/01 with at least a
// minute of rest, else the last sample before the walk start whose SpO2 and pulse rate are both
// readings. None when no reading stands behind it (a walk without samples, a minute or a rest
// of samples without a value): a reference of 0 would pass every recovery sample at once.
std::optional<RestReference> preWalkReference(const SampleSeries& series, qint32 first,
                                              const PhaseLengths& lengths, int interval,
                                              const QString& testDate);

// By method: 0 the pre-walk reference, 1 the mean of the rest readings, 2 and any other the
// highest rest SpO2 and the lowest rest pulse rate. None when the rest holds no SpO2 reading
// or no pulse rate.
std::optional<RestReference> restReference(int method, const SampleSeries& series, qint32 first,
                                           const PhaseLengths& lengths, int interval,
                                           const QString& testDate, const PhaseStatistics& stats);

}  // namespace analysis
