#pragma once

#include "common/WalkWindowCut.h"

// The walk-window cut over the shown recording, shared by the cut around a walk-start time and
// the cut around a walk start picked on the graph.
namespace analysis {

// The inputs that come from the settings and the shown window: interval, phase minutes, the
// previous walk start and window start, the walk-stop time and the walk steps.
CutInputs shownCutInputs();
// The cut over the shown recording's series, keeping the copies a walk-stop fill needs.
CutResult cutShownWindow(const CutInputs& in);
// Puts the series as they were before a walk-stop fill back over samples 0 .. last.
void restoreShownSeries(int last);
// What a walk-stop fill of the cut leaves for the undo and the read-outs.
void keepWalkStopFill(const CutResult& r);
// The cut window and its range into the program-wide window values.
void keepCutWindow(const CutResult& r);

}  // namespace analysis
