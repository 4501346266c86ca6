/*
 * Moves a cursor by a given width and stops it at 0 or the upper bound, and tests whether a
 * position falls inside a walk. Both are pure functions of their arguments.
 */
#include "graphs/CursorStep.h"

#include <cstdint>

namespace graphs::step {

Result cursorStep(int pos, int width, bool forward, int upper, EndAt end) {
    // 64-bit so a cursor near either bound cannot wrap round.
    const std::int64_t next = forward ? std::int64_t(pos) + width : std::int64_t(pos) - width;
    const bool onBoundEnds = end == EndAt::Bound;
    // From 95 with width 5 and upper 100, both modes give 100, but only Bound reports the end.
    if (forward && (next > upper || (onBoundEnds && next == upper))) {
        return {upper, true};
    }
    if (!forward && (next < 0 || (onBoundEnds && next == 0))) {
        return {0, true};
    }
    return {int(next), false};
}

bool restPointInWalk(int pos, int preRestMinutes, int walkMinutes, int secondsPerSample) {
    if (secondsPerSample <= 0) {
        return false;
    }
    // Divided as doubles, so part samples count. Rest 3 and walk 6 minutes at 3 s give 60 and 180:
    // 61 to 179 pass.
    const double walkStart = double(preRestMinutes) * 60 / secondsPerSample;
    const double walkEnd = walkStart + double(walkMinutes) * 60 / secondsPerSample;
    return pos > walkStart && pos < walkEnd;
}

}  // namespace graphs::step
