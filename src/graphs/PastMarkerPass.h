#pragma once

#include <QString>
#include <vector>

// The pass over a past test in comparison that places its markers: its walk stop, both recovery
// points and the hatch lines across its rest breaks, all at positions of the shown test's time
// scale.
namespace graphs {

struct PastMarkerInput {
    const std::vector<QString>& times;
    const std::vector<int>& spo2;
    const std::vector<int>& pulse;
    // The SpO2 series with 355 in every sample inside a rest break.
    const std::vector<int>& marked;
    int windowFirst = 0;
    int samples = 0;
    // Seconds per graph position.
    int interval = 1;
    int firstX = 0;
    // Sample indexes; 0 = none.
    int walkStopSample = 0;
    int spo2RecoveryIndex = 0;
    int pulseRecoveryIndex = 0;
    bool rangeComplete = false;
    int rangeEndSample = 0;
    bool noValidData = false;
};

enum class PastMarkerKind { WalkStop, Spo2Recovery, PulseRecovery, Hatch };

struct PastMarker {
    PastMarkerKind kind;
    double x;
};

struct PastMarkerPass {
    std::vector<PastMarker> markers;
    int samplesVisited = 0;
};

// Rest breaks are hatched on a share of their samples that keeps the lines apart on a long
// test: the first marked sample, then every (samples / d) rounded up, d by the interval.
PastMarkerPass pastMarkerPass(const PastMarkerInput& in);

}  // namespace graphs
