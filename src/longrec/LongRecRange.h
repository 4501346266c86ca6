#pragma once

#include <QtGlobal>

namespace longrec {

// The element indexes of a view of the recording that starts at sample `start` (numbered from
// 1) and holds `count` samples, less `mask` samples at each end; and the analysed duration,
// the denominator of every share.
struct AnalysedRange {
    int first = 0;
    int last = -1;
    int viewFirst = 0;
    int viewLast = -1;
    qint64 seconds = 0;
};
AnalysedRange analysedRange(int start, int count, int mask, int interval);

// The samples left out at each end for a mask of `minutes`, half a sample to the even
// neighbour; 0 without minutes or without a sampling interval.
int maskSamples(int minutes, int interval);

}  // namespace longrec
