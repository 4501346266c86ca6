#pragma once

#include <QString>
#include <optional>

#include "analysis/PhaseWindows.h"
#include "analysis/RecoveryTimes.h"

// The recovery of SpO2 or pulse rate judged against a rest reference the operator tries out in
// the recovery-edit panel, in place of the one the analysis took.
namespace analysis {

enum class RecoveryQuantity { Spo2, Pulse };

struct EditedRecovery {
    // Found, "00分00秒" for a walk whose values never changed, "*******" when the values stay
    // off the reference, or an empty text when the recovery range holds no reading.
    RecoveryPoint point;
    // The recovery range's highest SpO2 or lowest pulse rate; 0 or 330 without a reading.
    int best = 0;

    // What the panel shows as the value reached: the point's, else the best of the range.
    int valueShown() const { return point.found ? point.value : best; }
};

// The walk extremes and the recovery range come from stats, taken over the same range.
EditedRecovery editedRecovery(RecoveryQuantity quantity, const SampleSeries& series, qint32 first,
                              const PhaseLengths& lengths, int interval,
                              const PhaseStatistics& stats, int reference);

// The number a panel caption holds: blanks ignored, halves to the even neighbour; none for a
// caption that holds no number.
std::optional<int> captionNumber(const QString& caption);

// A recovery at the first recovery sample (one sampling interval, whatever the interval) cannot
// come earlier: a reference stepped beyond the value reached there (below it for SpO2, above it
// for the pulse rate) is put back to that value.
bool steppedPastFirstSample(RecoveryQuantity quantity, const QString& valueCaption,
                            const QString& resultText, const QString& earlierTime,
                            const QString& referenceCaption);

}  // namespace analysis
