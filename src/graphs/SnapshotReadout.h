#pragma once

#include <QString>
#include <array>
#include <vector>

#include "graphs/CursorReadout.h"

// The read-out under the copied comparison graphs: the cursor line, the shown test's time,
// values, Borg values and phase, a marked range's length, and the compared test's values. Pure
// text work on the plotted series, like the main graphs' read-out whose text forms it shares.
namespace graphs {

struct SnapshotInputs {
    CursorSeries own;
    CursorSeries cmp;
    // The graph-creation button's caption, trimmed: "作 成" once a walk-test graph is made,
    // "選 択" or "開 始" before.
    QString createCaption;
    QString walkMinutes;
    int interval = 1;
    int preRestSamples = 0;
    int plotWindowOffset = 0;
    int windowFirst = 0;
    int windowSamples = 0;
    // The horizontal scale of the strip's copy, which the cursor line is placed in.
    double scaleWidth = 0;
    int rangeState = 0;
    int rangeStartIndex = 0;
    int pastTestState = 0;
    int borgChestDrawn = 0;
    int borgLegsDrawn = 0;
};

// The range being marked: its two ends in order, the ends as they stood when the mouse lay left
// of the first point, and its length.
struct SnapshotRange {
    int left = 0;
    int right = 0;
    int swapStart = 0;
    int swapMouse = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// What a mouse move leaves: it comes in holding the labels' captions, the phase label's
// visibility, the stored cursor position and range, since several steps keep them as they are.
struct SnapshotState {
    std::array<QString, 15> label;  // Label29(0..14)
    bool phaseShown = false;        // Label29(11)
    bool phaseBlack = false;        // Label29(11)'s fore colour was set to black
    bool linesShown = false;
    bool linesPlaced = false;
    int linePos = 0;
    int mousePlotPos = 0;
    SnapshotRange range;
};

void snapshotReadout(const SnapshotInputs& in, double x, SnapshotState& state);

}  // namespace graphs
