#pragma once

#include <QString>
#include <QStringList>

// The evaluation pages' scale and REF buttons: how far each press moves an axis, where it stops
// with a beep, and the tick captions it writes.
namespace mainwindow {

// A step number after a press, and whether the press hit the end of its ladder.
struct AxisStep {
    int step = 0;
    bool beep = false;
};

// One step finer: the step number less one. A result of 0 (or, where belowCounts, 0 or less)
// holds at 1 with a beep; an axis never set (step 0) otherwise walks on below.
AxisStep finerAxisStep(int step, bool belowCounts);
// One step coarser: the step number plus one; above the top it holds at the top with a beep.
AxisStep coarserAxisStep(int step, int top);

// Seconds or metres per division of a step number, or the value kept for a number off the
// ladder: lap times 10..60 s (steps 1..6), comparison times 30..120 s (1..10), distances
// 50..100 m (1..6).
int lapAxisSeconds(int step, int kept);
int comparisonAxisSeconds(int step, int kept);
int distanceAxisMetres(int step, int kept);

// The ten tick captions of 0..9 divisions: lap times as "m:ss", comparison times as "m:ss" or
// "mm:ss" from ten minutes on, distances as whole metres behind one blank.
QStringList lapAxisCaptions(int seconds);
QStringList timeAxisCaptions(int seconds);
QStringList distanceAxisCaptions(int metres);

// The test the lap page compares after a REF press: the next compared test, none (11) after the
// last, and the first again after none.
int nextLapCmpIndex(int index, int cmpCount);

// The SpO2 area graph's percent per division after its "↑" (larger) or "↓" (smaller) press.
AxisStep largerSpo2Division(int division);
AxisStep smallerSpo2Division(int division);

// An axis top after a shift press, and whether the press beeped.
struct AxisTop {
    int top = 0;
    bool beep = false;
};

// SpO2 window one division lower: refused while the bottom is 20 or less.
AxisTop lowerSpo2Top(int top, int bottom, int division);
// SpO2 window one division higher: from a top of 100 it snaps back to 100.
AxisTop higherSpo2Top(int top, int division);
// PR window one division higher: refused from a top of 250.
AxisTop higherPulseTop(int top, int division);
// PR window one division lower: refused while the bottom is 20 or less.
AxisTop lowerPulseTop(int top, int bottom, int division);

// The PR step number after "↑" (+1) or "↓" (−1), held within 1..2, and its bpm per division.
int pulseStepNumber(int step, int delta);
int pulseDivision(int step, int kept);

// The eleven captions of a vertical axis from its top down, one division apart.
QStringList verticalAxisCaptions(int top, int division);

}  // namespace mainwindow
