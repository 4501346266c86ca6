#pragma once

#include <QString>
#include <optional>
#include <vector>

// Where the per-minute Borg marks of the live graph stand: each minute slot's plot position and
// length, whether it lies within the data, and the half width of a mark.
namespace analysis {

struct BorgSlotSettings {
    QString preMinutes;
    QString walkMinutes;
    QString postMinutes;
    int interval = 1;
    int preRestStep = 1;
    int walkStep = 1;
    int postRestStep = 1;
    int preRestSteps = 0;
    int walkSteps = 0;
    int postRestSteps = 0;
    int preRestShortfall = 0;
    int postRestSamples = 0;
    int tailShortfall = 0;
};

struct BorgSlot {
    int slot = 0;
    // Plot position of the minute and its length in samples (carried over by skipped slots).
    double position = 0;
    int length = 0;
    // A minute before the recording or beyond the recovery data, or outside the three blocks:
    // it keeps its grid line and tick but gets no mark.
    bool skipped = true;
};

struct BorgLayout {
    // Samples of the whole protocol and of the pre-walk rest.
    int totalSamples = 0;
    int preRestSamples = 0;
    std::vector<BorgSlot> minuteSlots;
};

// The 75 slots in order; nothing when the phase minutes cannot be read or the interval is 0.
std::optional<BorgLayout> borgLayout(const BorgSlotSettings& settings);

// Half width of a mark on a protocol of `totalSamples`; a leg mark equal to the chest mark of its
// minute is drawn narrower, inside it.
double borgMarkHalfWidth(int totalSamples, bool narrow);

}  // namespace analysis
