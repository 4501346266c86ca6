#pragma once

#include <QString>
#include <optional>

#include "analysis/PhaseWindows.h"
#include "analysis/RestReference.h"

// How long after the walk the SpO2 and the pulse rate are back at their rest reference.
namespace analysis {

// A duration as "mm分ss秒"; the hours are dropped, as the saved edits are read back from it.
QString recoveryTimeText(qint32 seconds);

struct RecoveryPoint {
    // "mm分ss秒", "00分00秒" for a walk whose values never changed, "*******" while the value
    // stays off the reference, empty without a recovery reading.
    QString text;
    bool found = false;
    // The value of the sample that found the point, or of the last reading that did not.
    int value = 0;
    // Absolute index of the point into the series; 0 for none.
    qint32 index = 0;
};

// None when no reference was taken: the recovery cannot be judged and shows "---".
std::optional<RecoveryPoint> spo2Recovery(const SampleSeries& series, qint32 first,
                                          const PhaseLengths& lengths, int interval,
                                          const std::optional<RestReference>& reference,
                                          const Extremes& walk);
std::optional<RecoveryPoint> pulseRecovery(const SampleSeries& series, qint32 first,
                                           const PhaseLengths& lengths, int interval,
                                           const std::optional<RestReference>& reference,
                                           const Extremes& walk);

// The index of a saved recovery time "mm分ss秒" counted on from the walk end; 0 for
// "*******" or a text that gives no time.
qint32 savedRecoveryIndex(const QString& timeText, int interval, qint32 first,
                          const PhaseLengths& lengths);

}  // namespace analysis
