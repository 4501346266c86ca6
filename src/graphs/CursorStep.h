#pragma once

namespace graphs::step {

// The widest step of a held step button, in plot positions.
constexpr int kMaxWidth = 200;

struct Result {
    int pos = 0;
    bool atEnd = false;
};

// One cursor step back or forward by width, held within 0 and the sample count of the whole
// recording; landing exactly on either bound counts as reaching the end.
Result cursorStep(int pos, int width, bool forward, int sampleCount);

// Whether a rest point lies strictly inside the walk of the window: the walk start and walk end
// positions themselves are refused.
bool restPointInWalk(int pos, int preRestMinutes, int walkMinutes, int secondsPerSample);

}  // namespace graphs::step
