/*
 * Puts the evaluation pages back to their state without results. Frames 7, 21, 11 and 12 of
 * Frame45 are disabled while 8 and 6 are enabled, the result captions are emptied, and VSDraw6
 * graphs 0 to 5 are cleared.
 */
#include "common/ControlRanges.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"

namespace graphs {

void EvaluationPages::reset() {
    for (const int i : {7, 21, 11, 12}) {
        common::eachMade(Frame45, i, i, [](platform::Frame& frame) { frame.setEnabled(false); });
    }
    for (const int i : {8, 6}) {
        common::eachMade(Frame45, i, i, [](platform::Frame& frame) { frame.setEnabled(true); });
    }
    // Label25(82) is the fixed caption of the standard lap time.
    common::emptyCaptions(f.Label25(), 32, 81);
    common::emptyCaptions(f.Label25(), 83, 132);
    common::emptyCaptions(Label76, 0, 89);
    common::emptyCaptions(f.Label25(), 133, 182);
    for (const int i : {3, 0, 2, 1, 4, 5}) {
        common::eachMade(VSDraw6, i, i, [](platform::VSDraw& graph) { graph.clear(); });
    }
}

}  // namespace graphs
