/*
 * Runs once over the walk and recovery samples, summing the SpO2 deficits by depth and building
 * the list of curve points. areaPassBounds supplies the sample range and the two counting windows,
 * which runAreaPass measures in visits rather than sample indexes. Summing and drawing use
 * separate tests, so a sample can add to an area without being drawn.
 */
#include "graphs/AreaPassRules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "analysis/WalkTestEngine.h"
#include "common/FieldNumbers.h"
#include "graphs/AreaPhases.h"

namespace graphs {

namespace {

// The visit count a recovery that reached the reference jumps to: no later visit adds to the
// recovery area, even when SpO2 falls again.
constexpr int kAreaRecoveryEnded = 100000;
// A time step of more than this many intervals leaves the sample after it undrawn.
constexpr double kAreaGapSteps = 3;

// Pulse plays no part here: a sample with pulse 254 still adds its deficit although areaDrawable
// rejects it.
bool areaCounts(int spo2) {
    return spo2 > 20 && spo2 < 254;
}

bool areaDrawable(int spo2, int pulse, bool gap) {
    return spo2 >= 20 && spo2 <= 100 && pulse != 254 && !gap;
}

}  // namespace

// With base 95, ranges 4 and 10 and SpO2 82, the sum grows by 13 and the bands by 4, 6 and 3. The
// bands add up to the sum as long as range1 is not negative and not above range2.
void addAreaDeficit(AreaBands& bands, int spo2, int base, int range1, int range2) {
    if (spo2 > base) {
        return;
    }
    bands.sum += base - spo2;
    const int edge1 = base - range1;
    const int edge2 = base - range2;
    bands.band1 += spo2 > edge1 ? base - spo2 : range1;
    if (spo2 <= edge2) {
        bands.band2 += range2 - range1;
        bands.band3 += edge2 - spo2;
    } else if (spo2 <= edge1) {
        bands.band2 += edge1 - spo2;
    }
}

AreaPassBounds areaPassBounds(const QString& preRestMinutes, const QString& walkMinutes,
                              int interval, int third, int windowFirst, int shortfallKeep,
                              int span) {
    AreaPassBounds b;
    if (interval == 0) {
        return b;
    }
    const int pre = analysis::phaseSamples(preRestMinutes, interval).value_or(0);
    const int walkStart = windowFirst + pre;
    b.first = walkStart - third - shortfallKeep;
    b.last = walkStart + span + third;
    b.walkSamples = analysis::phaseSamples(walkMinutes, interval).value_or(0);
    const int minutes = mainwindow::wholeNumber16(walkMinutes).value_or(0);
    // A 6-minute walk at 2 s with a third of 10 gives 190. With walkSamples at 180, visits 181 to
    // 190 add to neither area.
    b.recoveryAfter = static_cast<int>(std::nearbyint(minutes * 60.0 / interval + third));
    return b;
}

AreaPassResult runAreaPass(const AreaPassInput& in) {
    AreaPassResult out;
    if (in.interval <= 0) {
        return out;
    }
    const int size = static_cast<int>(std::min({in.times.size(), in.spo2.size(), in.pulse.size()}));
    const AreaPassBounds& b = in.bounds;
    int visits = 0;
    double areaX = 0;
    bool gap = false;
    bool started = false;
    int lastDrawn = 0;
    for (int i = b.first; i <= b.last; ++i) {
        if (i < 0 || i >= size || in.times[i].isEmpty() || in.dataInvalid ||
            (in.rangeComplete && i == in.rangeEndSample)) {
            break;
        }
        const int v = in.spo2[i];
        const int p = in.pulse[i];
        ++visits;
        bool recovery = false;
        // An SpO2 value outside the counting range is passed over and does not end the recovery.
        if (areaCounts(v)) {
            if (visits <= b.walkSamples) {
                addAreaDeficit(out.walk, v, in.base, in.range1, in.range2);
            } else if (visits > b.recoveryAfter && visits <= kAreaRecoveryEnded) {
                if (v < in.base) {
                    addAreaDeficit(out.recovery, v, in.base, in.range1, in.range2);
                    recovery = true;
                } else {
                    // The increment on the next visit takes the count past the limit, which closes
                    // the recovery window for the rest of the pass.
                    visits = kAreaRecoveryEnded;
                }
            }
        }
        AreaPassPoint point;
        point.index = i;
        point.x = in.xOffset + areaX;
        if (areaDrawable(v, p, gap)) {
            point.mark = started ? AreaPassPoint::Mark::Joined : AreaPassPoint::Mark::Started;
            point.spo2 = v;
            point.pulse = p;
            point.recovery = recovery && !in.altMode;
            point.hatch = i < in.recoveryIndex && !in.altMode && v <= in.base;
            started = true;
            lastDrawn = i;
        } else {
            // The curves hold the level of the last drawn sample. Until one has been drawn,
            // lastDrawn is 0 and the levels are those of sample 0.
            point.spo2 = in.spo2[lastDrawn];
            point.pulse = in.pulse[lastDrawn];
        }
        out.points.push_back(point);
        // Tested after the point is stored, so the point that passes the span is still in the
        // list.
        if (static_cast<double>(in.spanSamples) * in.interval < areaX || i + 1 >= size ||
            (in.spo2[i + 1] == 0 && in.pulse[i + 1] == 0)) {
            break;
        }
        const double step = areaClockSteps(in.times[i], in.times[i + 1], in.interval);
        // The flag applies to the next sample only: a step of 4 intervals leaves that one undrawn,
        // a step of exactly 3 does not.
        gap = step > kAreaGapSteps;
        areaX += step;
    }
    return out;
}

}  // namespace graphs
