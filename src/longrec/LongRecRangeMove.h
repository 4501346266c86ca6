#pragma once

// The steps of the range buttons beside the range graphs: move the shown range towards the start
// or the end of the recording, widen it or narrow it.
namespace longrec {

enum RangeButton { RangeLeft = 0, RangeRight = 1, RangeWiden = 2, RangeNarrow = 3, RangeWhole = 4 };

// The shown range: its first sample (numbered from 1) and its number of samples.
struct RangeView {
    int start = 0;
    int count = 0;
};

// Refused steps signal the operator; a widening past the widest range is dropped silently.
enum class RangeOutcome { Accepted, Refused, Dropped };

struct RangeMove {
    RangeOutcome outcome = RangeOutcome::Accepted;
    RangeView view;
};

// One step of `step` samples by button 0 to 3 in a recording of sampleCount samples taken every
// `interval` seconds. A refused move left still brings the start to sample 1.
RangeMove rangeMove(int button, int step, RangeView view, int sampleCount, int interval);

}  // namespace longrec
