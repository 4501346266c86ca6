#pragma once

#include <QStringList>

// The step a comparison graph's axis takes from the largest value it must show, with the ten
// tick captions of that step.
namespace graphs {

struct CompareAxisPick {
    int stepNo = 0;
    int step = 0;
    QStringList captions;
};

// 50..100 m: the smallest step whose ninth tick reaches the largest distance, else 100 m.
CompareAxisPick distanceAxisPick(int largestMetres);
// 30..120 s, then 240 s: the first step whose ninth tick lies beyond the largest time. A time
// no row covers keeps the 240 s row, so the step, its number and its captions stay one row.
CompareAxisPick timeAxisPick(int largestSeconds);

}  // namespace graphs
