/*
 * Turns the protocol's minutes into sample counts, stores the resulting phase positions in the
 * shared g_Area_X globals, and measures clock steps between samples for the passes that place
 * points along x.
 */
#include "graphs/AreaPhases.h"

#include <cmath>

#include "analysis/WalkTestEngine.h"
#include "common/LiveGraphScale.h"
#include "graphs/EvalGraphGlobals.h"

namespace graphs {

namespace {

constexpr int kAreaPhasesDay = 86400;

}  // namespace

AreaPhases areaPhases(const QString& preRestMinutes, const QString& walkMinutes,
                      const QString& postRestMinutes, int interval) {
    AreaPhases phases;
    if (interval == 0) {
        return phases;
    }
    // Gives 20 samples at 1 s, 10 at 2 s and 5 at 4 s.
    phases.third = static_cast<int>(std::nearbyint(60.0 / interval / 3.0));
    phases.preRest = analysis::phaseSamples(preRestMinutes, interval).value_or(0);
    phases.walk = analysis::phaseSamples(walkMinutes, interval).value_or(0);
    phases.recovery = analysis::phaseSamples(postRestMinutes, interval).value_or(0);
    return phases;
}

// The positions count from the lead-in, so preRest is left out: a third of 10, a walk of 180 and a
// recovery of 90 give 10, 190 and 280.
void setAreaPhasePositions(const AreaPhases& phases) {
    g_Area_X_Lead_Start = 1;
    g_Area_X_Walk_Start = phases.third;
    g_Area_X_Walk_End = phases.third + phases.walk;
    g_Area_X_Recovery_End = phases.third + phases.walk + phases.recovery;
}

// The interval must not be 0. The result may be fractional: 3 s at an interval of 2 gives 1.5.
double areaClockSteps(const QString& from, const QString& to, int interval) {
    const int t0 = live::sampleSeconds(from);
    int t1 = live::sampleSeconds(to);
    // From 23:59:58 to 00:00:02 the added day makes the difference 4 s, which is 2 steps at 2 s.
    if (t0 > t1) {
        t1 += kAreaPhasesDay;
    }
    return static_cast<double>(t1 - t0) / interval;
}

}  // namespace graphs
