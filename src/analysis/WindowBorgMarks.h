#pragma once

#include <QString>
#include <array>
#include <optional>

#include "live/BorgMarks.h"

// The Borg marks of a cut walk window: where each per-minute slot stands on the graphs, whether
// its minute lies inside the recording, how wide its mark is, and the per-position Borg curves
// that the cursor read-out shows.
namespace analysis {

struct WindowBorgInputs {
    QString preMinutes;
    QString walkMinutes;
    QString postMinutes;
    int interval = 1;
    // The slot counts of the phases (one slot a minute).
    int preRestSteps = 0;
    int walkSteps = 0;
    int postRestSteps = 0;
    // From the cut: the rest minutes before the recording, the recovery length and the samples
    // padded after the recording.
    int preRestShortfall = 0;
    int postRestSamples = 0;
    qint32 tailShortfall = 0;
};

// The 75 slots with one-minute steps; a slot that is skipped gets no mark. Nothing when the
// phase minutes cannot be read.
std::optional<live::BorgLayout> windowBorgLayout(const WindowBorgInputs& in);

// A box read for its mark: an empty box becomes "0" (white mark); a text that is no number counts
// as 0 and is left as it stands.
struct BorgBoxReading {
    QString text;
    double value = 0;
    bool whiteFill = false;
};
BorgBoxReading readBorgBox(const QString& text);

// Half width of a mark on a window of n samples: a legs mark whose text equals the chest text
// of its minute is narrower, so the chest mark shows at its sides.
double windowBorgHalfWidth(int n, bool legs, const QString& chestText, const QString& legsText);

// The slot's value at plot positions p to p + length; positions beyond the curve are dropped.
void spreadBorgValue(std::array<double, 2501>& curve, double position, int length, double value);

}  // namespace analysis
