#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "analysis/BorgMarks.h"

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
std::optional<analysis::BorgLayout> windowBorgLayout(const WindowBorgInputs& in);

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
void spreadBorgValue(std::vector<double>& curve, double position, int length, double value);

// The last plot position that the slots of a protocol fill, `shift` positions to the right.
long long borgSeriesEnd(const analysis::BorgLayout& layout, double shift);

// Lengthens a Borg curve so that it holds positions 0 to `lastPosition`; never shortens it.
void fitBorgSeries(std::vector<double>& curve, long long lastPosition);

// The minute of the walk-test window that a slot stands for, counted as the live test's
// prompt flags count it: rest minutes, then walk minutes, then recovery minutes.
int borgSlotMinute(int slot, int preRestSteps, int walkSteps);

// The height of a Borg value on a surface: the scale maximum at the top edge, 0 at the bottom.
double borgLevel(double value, double height, int scaleMaxCode);

// A walk stopped early whose remaining walk minutes are not drawn (walk-stop mode 1): the walk
// minutes from the stop up to 20 s before the planned walk end.
struct BorgWalkStop {
    int stopSample = 0;
    int mode = 0;
    QString stopTime;
    int interval = 1;
    int preRestSteps = 0;
    int walkSteps = 0;
};
bool borgSlotAfterWalkStop(const BorgWalkStop& stop, double position);

}  // namespace analysis
