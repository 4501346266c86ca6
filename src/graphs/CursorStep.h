#pragma once

namespace graphs::step {

// The widest step of a held step button, in plot positions.
constexpr int kMaxWidth = 200;

struct Result {
    int pos = 0;
    bool atEnd = false;
};

// Whether a step that lands exactly on a bound has reached the end, or only one that would pass
// it.
enum class EndAt { Bound, PastBound };

// One cursor step back or forward by width, held within 0 and upper (the sample count of the
// whole recording, or the width of a shown range).
Result cursorStep(int pos, int width, bool forward, int upper, EndAt end = EndAt::Bound);

// Whether a rest point lies strictly inside the walk of the window: the walk start and walk end
// positions themselves are refused.
bool restPointInWalk(int pos, int preRestMinutes, int walkMinutes, int secondsPerSample);

}  // namespace graphs::step
