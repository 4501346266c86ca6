/*
 * Works out the next shown range for one button press from its arguments alone, keeping no state.
 * The result starts as an accepted copy of the current view, and each case changes only the start
 * or only the count. New counts are brought to multiples of 8, upwards when widening and downwards
 * when narrowing.
 */
#include "longrec/LongRecRangeMove.h"

#include <QtGlobal>

#include "longrec/LongRecZoom.h"

namespace longrec {

namespace {

int rangeMoveUpToEighth(int count) {
    while (count % 8 != 0) {
        ++count;
    }
    return count;
}

int rangeMoveDownToEighth(int count) {
    while (count % 8 != 0) {
        --count;
    }
    return count;
}

}  // namespace

RangeMove rangeMove(int button, int step, RangeView view, int sampleCount, int interval) {
    RangeMove r{RangeOutcome::Accepted, view};
    switch (button) {
        case RangeLeft:
            r.view.start = view.start - step;
            if (r.view.start < 1) {
                r.view.start = 1;
                r.outcome = RangeOutcome::Refused;
            }
            break;
        case RangeRight: {
            // Added in 64 bits, so a large step cannot overflow before the comparison.
            const qint64 next = qint64(view.start) + step;
            if (sampleCount - next < view.count) {
                r.outcome = RangeOutcome::Refused;
            } else {
                r.view.start = int(next);
            }
            break;
        }
        case RangeWiden: {
            const qint64 next = qint64(view.count) + step;
            if (view.start + next >= sampleCount) {
                r.outcome = RangeOutcome::Refused;
            } else if (const int rounded = rangeMoveUpToEighth(int(next));
                       rounded > kSelectionEndLimit) {
                r.outcome = RangeOutcome::Dropped;
            } else {
                r.view.count = rounded;
            }
            break;
        }
        case RangeNarrow: {
            const int next = view.count - step;
            if (qint64(interval) * next <= selectionMinimumSeconds(interval)) {
                r.outcome = RangeOutcome::Refused;
            } else {
                // Narrowing 100 by 10 gives 90, stored as 88.
                r.view.count = rangeMoveDownToEighth(next);
            }
            break;
        }
        // RangeWhole also lands here and returns the view unchanged as Accepted.
        default:
            break;
    }
    return r;
}

}  // namespace longrec
