#pragma once

#include <QString>

// The phases of the target heart-rate page in samples, from the protocol and the interval.
namespace graphs {

struct AreaPhases {
    // The lead-in: a third of a minute before the walk start.
    int third = 0;
    int preRest = 0;
    int walk = 0;
    int recovery = 0;
};

// A phase whose minutes are no number, or an interval of 0, counts 0 samples.
AreaPhases areaPhases(const QString& preRestMinutes, const QString& walkMinutes,
                      const QString& postRestMinutes, int interval);

// g_Area_X_Lead_Start .. g_Area_X_Recovery_End: 1, the walk start, the walk end and the
// recovery end.
void setAreaPhasePositions(const AreaPhases& phases);

// The sampling intervals from one sample's clock time to the next; a step back in the clock is
// the passage of midnight.
double areaClockSteps(const QString& from, const QString& to, int interval);

}  // namespace graphs
