#pragma once

#include <QString>
#include <vector>

// The rules of the pass over the walk and recovery samples of the target heart-rate page: which
// samples add to the walk and recovery areas, how deep, and where each sample is drawn.
namespace graphs {

// An SpO2 deficit below the rest reference and its parts in the three decline bands: from the
// reference down to reference - range 1, from there down to reference - range 2, and below.
struct AreaBands {
    double sum = 0;
    double band1 = 0;
    double band2 = 0;
    double band3 = 0;
};

// Adds the deficit of an SpO2 value at or below the reference; a value above it adds nothing.
void addAreaDeficit(AreaBands& bands, int spo2, int base, int range1, int range2);

// The samples the pass visits and its two windows, counted in visited samples from 1.
struct AreaPassBounds {
    int first = 0;
    int last = 0;
    // Visits 1 .. walkSamples add to the walk area.
    int walkSamples = 0;
    // Visits after this one add to the recovery area, until SpO2 is back at the reference.
    int recoveryAfter = 0;
};

// The pass starts a third of a minute (and the kept pre-rest shortfall) before the walk start
// and ends a third of a minute past the span after it.
AreaPassBounds areaPassBounds(const QString& preRestMinutes, const QString& walkMinutes,
                              int interval, int third, int windowFirst, int shortfallKeep,
                              int span);

struct AreaPassInput {
    const std::vector<QString>& times;
    const std::vector<int>& spo2;
    const std::vector<int>& pulse;
    int interval = 1;
    AreaPassBounds bounds{};
    int base = 0;
    int range1 = 0;
    int range2 = 0;
    // Absolute sample index where SpO2 is back at the reference; the hatch stops before it.
    int recoveryIndex = 0;
    // The "※" option: no hatch and one curve colour.
    bool altMode = false;
    bool rangeComplete = false;
    int rangeEndSample = 0;
    bool dataInvalid = false;
    int spanSamples = 0;
    // Added to every x: the samples missing before the recording's start.
    double xOffset = 0;
};

struct AreaPassPoint {
    // Moved: the sample is not drawn and the curves only move on to it, at the level of the
    // last drawn sample; Started: the first drawn sample; Joined: a line from the point before.
    enum class Mark { Moved, Started, Joined };
    int index = 0;
    double x = 0;
    Mark mark = Mark::Moved;
    // The levels the curves take at this x.
    int spo2 = 0;
    int pulse = 0;
    // The sample adds to the recovery area: its segment and hatch take the recovery colour.
    bool recovery = false;
    // A hatch line from the reference down to the sample.
    bool hatch = false;
};

struct AreaPassResult {
    AreaBands walk;
    AreaBands recovery;
    std::vector<AreaPassPoint> points;
};

AreaPassResult runAreaPass(const AreaPassInput& in);

}  // namespace graphs
