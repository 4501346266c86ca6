/*
 * Walks the shown window once, carrying a graph position x that grows by the step markerStep gives
 * for each sample. Walk-stop and recovery markers take the x of their sample, and runs of samples
 * marked 355 become the start and end positions of rest breaks. The pass works from its input
 * alone and returns everything in its result. A separate helper picks the marker pen width.
 */
#include "graphs/TrendMarkerPass.h"
#include "graphs/MarkerSteps.h"

#include <cmath>
#include <limits>

#include "common/LiveGraphScale.h"

namespace graphs {

namespace {

constexpr int kRestMark = 355;

// A phase length as a 16-bit whole number; none for a text that is no number or does not fit.
std::optional<int> markPhaseMinutes(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    const double whole = std::nearbyint(value);
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

int markRound(double x) {
    return static_cast<int>(std::nearbyint(x));
}

}  // namespace

int markerPenWidth(const QString& preRest, const QString& walk, const QString& postRest,
                   int interval) {
    const std::optional<int> pre = markPhaseMinutes(preRest);
    const std::optional<int> mid = markPhaseMinutes(walk);
    const std::optional<int> post = markPhaseMinutes(postRest);
    double r = 0;
    // Phases of 1, 6 and 3 minutes at 2 seconds give 10 / 2 = 5 and so width 2. A missing length
    // or an interval of 0 leaves r at 0, which ends in width 1.
    if (pre && mid && post && interval != 0) {
        r = static_cast<double>(*pre + *mid + *post) / interval;
    }
    if (r >= 1 && r <= 3) {
        return 1;
    }
    if (r >= 4 && r <= 7) {
        return 2;
    }
    if (r >= 8 && r <= 20) {
        return 3;
    }
    return 1;
}

MarkerPassResult trendMarkerPass(const MarkerPassInput& in) {
    MarkerPassResult out;
    double x = in.firstX;
    int run = -1;
    int lastMarked = 0;
    // The end is included: a window of 50 samples from 100 visits up to 150.
    const int last = in.windowFirst + in.windowSamples;
    for (int i = in.windowFirst; i <= last; ++i) {
        const QString* time = seriesAt(in.times, i);
        if (time == nullptr || time->isEmpty() || (in.rangeComplete && in.rangeEndSample == i) ||
            in.noValidData) {
            break;
        }
        ++out.samplesVisited;

        // Index 0 stands for no marker, so sample 0 must not match it.
        if (i != 0 && i == in.walkStopSample) {
            out.markers.push_back({MarkerKind::WalkStop, x});
            out.walkStopX = x;
        }
        if (in.showComments && !in.fullSpan) {
            for (int k = 1; k < static_cast<int>(in.commentTimes.size()); ++k) {
                if (in.commentTimes[k] == 0) {
                    break;
                }
                if (in.commentTimes[k] == i) {
                    const double at = in.commentOffset ? x + *in.commentOffset : i;
                    out.markers.push_back({MarkerKind::Comment, at});
                }
            }
        }
        if (in.showRecovery && i != 0 && i == in.spo2RecoveryIndex) {
            out.markers.push_back({MarkerKind::Spo2Recovery, x});
        }
        if (in.showRecovery && i != 0 && i == in.pulseRecoveryIndex) {
            out.markers.push_back({MarkerKind::PulseRecovery, x});
        }

        // Each run is kept by its own first and last sample, so a break of one or two samples
        // gets a bar where it lies and the next run's start is not taken from its second sample.
        const int* mark = seriesAt(in.marked, i);
        if (mark != nullptr && *mark == kRestMark) {
            const int pos = markRound(x);
            // The test for run < 0 matters when sample 1 is the first marked one: lastMarked is
            // still 0, and the sample would pass for the continuation of a run that does not
            // exist.
            if (run < 0 || i != lastMarked + 1) {
                ++run;
                // The run number goes on counting past the last slot, so a twelfth break leaves
                // slot 10 unchanged.
                if (run < kBreakSlots) {
                    out.breakStart[run] = pos;
                    out.breakEnd[run] = pos;
                }
            } else if (run < kBreakSlots) {
                out.breakEnd[run] = pos;
            }
            lastMarked = i;
        }

        const std::optional<double> step = markerStep(in.spo2, in.pulse, in.times, i, in.interval);
        if (!step) {
            break;
        }
        // x moves on only after the sample's markers and break are placed, as they belong at its
        // own position.
        x += *step;
    }
    return out;
}

}  // namespace graphs
