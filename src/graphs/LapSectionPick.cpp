/*
 * Turns two display settings and the comparison count into section flags; dualDisplay 1 with
 * cmpCount 0 gives timeGraph and speedGraph together.
 */
#include "graphs/LapSectionPick.h"

namespace graphs {

LapSectionPick lapSectionPick(int dualDisplay, int displayMode, int cmpCount) {
    LapSectionPick pick;
    pick.timeGraph = dualDisplay == 1 || displayMode == 1;
    pick.speedControlsOff = dualDisplay != 1 && displayMode != 0;
    pick.speedGraph = !pick.speedControlsOff && cmpCount == 0;
    pick.compareGraphs = cmpCount != 0;
    return pick;
}

}  // namespace graphs
