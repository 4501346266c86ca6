#pragma once

#include <QString>
#include <optional>

// The target heart rates of the pulse-rate graph: the predicted maximum from the age and the
// rates at 40 %, 60 % and 70 % of it.
namespace graphs {

struct TargetHeartRate {
    // The age box held "0" (or nothing): the rates are those of age 1 and the page says so.
    bool ageMissing = false;
    int max = 0;
    int rate40 = 0;
    int rate60 = 0;
    int rate70 = 0;
};

// Nothing for an age that is no number.
std::optional<TargetHeartRate> targetHeartRate(const QString& age);

}  // namespace graphs
