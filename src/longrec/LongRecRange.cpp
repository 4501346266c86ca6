/*
 * Turns a view counted from sample 1 into zero-based indexes, and mask minutes into samples.
 */
#include "longrec/LongRecRange.h"

#include <cmath>

namespace longrec {

AnalysedRange analysedRange(int start, int count, int mask, int interval) {
    AnalysedRange range;
    // Start 1, count 100, mask 10 give 10 to 90; interval 4 gives 320 seconds.
    range.first = start + mask - 1;
    range.last = start + count - mask - 1;
    range.viewFirst = start - 1;
    range.viewLast = start + count - 1;
    range.seconds = (qint64(count) - 2 * qint64(mask)) * interval;
    return range;
}

int maskSamples(int minutes, int interval) {
    if (minutes == 0 || interval == 0) {
        return 0;
    }
    return int(std::nearbyint(minutes * 60.0 / interval));
}

}  // namespace longrec
