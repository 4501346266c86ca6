#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "store/PlotArray.h"

// The walk of the whole-recording trend graphs: where each sample lies by its clock time, where
// the traces join or lift over a gap, and the clock time at each horizontal position for the
// pointer read-out.
namespace longrec {

struct TrendWalkStep {
    enum class Kind {
        // Both traces start at the point without a line.
        Start,
        // Both traces run on to the point.
        Join,
        // Both traces' pens move unseen to the point, at the last drawn sample's level.
        Lift,
    };
    Kind kind = Kind::Start;
    double x = 0;
    // The values whose levels the point lies at.
    int spo2 = 0;
    int pulse = 0;
};

struct TrendWalkSeries {
    const std::vector<int>& spo2;
    const std::vector<int>& pulse;
    const std::vector<QString>& time;
};

// Samples 0 to `lastSample` every `interval` seconds, each step handed to `take` in turn;
// nothing while the data are invalid. `xTime` is made afresh with the positions 0 to
// 10 x `lastSample`.
void trendWalk(const TrendWalkSeries& series, int lastSample, int interval, bool invalid,
               store::PlotArray<QString>& xTime,
               const std::function<void(const TrendWalkStep&)>& take);

}  // namespace longrec
