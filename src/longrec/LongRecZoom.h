#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// The rules of a selection marked by two presses on the range graphs and of the zoom into it.
namespace longrec {

// The furthest plot position the range buttons widen a shown range to.
constexpr int kSelectionEndLimit = 28800;

// A selection must be wider than this many seconds: 3 minutes at 1-s sampling, else 5.
int selectionMinimumSeconds(int interval);

// "[ 選択範囲_ hh：mm：ss ]" for a width in seconds.
QString selectionCaption(qint64 seconds);

// The end of a selection moved right until its width is a multiple of 8 positions, one position
// a step with betweenSteps run after each: at most seven steps, anywhere in the recording.
int selectionEndToEighth(int start, int end, const std::function<void()>& betweenSteps);

// Whether a selection of so many seconds is wider than the minimum and at most 24 hours.
bool selectionWidthAccepted(qint64 seconds, int interval);

// The message of a selection refused for its width.
QString zoomRefusalText(int interval);
// The message of a selection whose end, moved to a multiple of 8, holds no measured sample.
QString selectionEndRefusalText();

// The samples a zoom shows, from the clock seconds at its two marks; a start later than the end
// crossed midnight.
int zoomCount(int startSeconds, int endSeconds, int interval);

}  // namespace longrec
