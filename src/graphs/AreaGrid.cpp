/*
 * Lists the evenly spaced grid levels of a graph.
 */
#include "graphs/AreaGrid.h"

namespace graphs {

std::vector<int> areaGridLevels(double extent, int step, int slack) {
    std::vector<int> levels;
    // A step of 0 would never let the loop below end.
    if (step <= 0) {
        return levels;
    }
    int k = 0;
    do {
        k += step;
        levels.push_back(k);
    } while (extent > k + slack);
    return levels;
}

}  // namespace graphs
