/*
 * Finds the step of a comparison axis by trying the table rows from the first upwards and keeping
 * the first that is wide enough. Both searches start from their last row as the fallback, and the
 * step and captions are then read from the one chosen row.
 */
#include "graphs/CompareAxisPick.h"

#include "common/EvalAxisSteps.h"

namespace graphs {

namespace {

constexpr int kPickTopSteps = 9;
constexpr int kPickDistanceRows = 6;
constexpr int kPickNarrowTimeRows = 10;
constexpr int kPickWideTimeRow = 11;
constexpr int kPickWideTimeSeconds = 240;

int pickTimeSeconds(int row) {
    return row == kPickWideTimeRow ? kPickWideTimeSeconds
                                   : mainwindow::comparisonAxisSeconds(row, 0);
}

}  // namespace

CompareAxisPick distanceAxisPick(int largestMetres) {
    int row = kPickDistanceRows;
    if (largestMetres >= 0) {
        for (int r = 1; r < kPickDistanceRows; ++r) {
            // Reaching is enough here: nine 50 m steps still serve 450 m, while 451 m moves on.
            if (kPickTopSteps * mainwindow::distanceAxisMetres(r, 0) >= largestMetres) {
                row = r;
                break;
            }
        }
    }
    const int metres = mainwindow::distanceAxisMetres(row, 0);
    return {row, metres, mainwindow::distanceAxisCaptions(metres)};
}

CompareAxisPick timeAxisPick(int largestSeconds) {
    int row = kPickWideTimeRow;
    for (int r = 1; r <= kPickNarrowTimeRows; ++r) {
        // Strict, unlike the distances: 270 s already leaves the 30 s row.
        if (kPickTopSteps * pickTimeSeconds(r) > largestSeconds) {
            row = r;
            break;
        }
    }
    const int seconds = pickTimeSeconds(row);
    return {row, seconds, mainwindow::timeAxisCaptions(seconds)};
}

}  // namespace graphs
