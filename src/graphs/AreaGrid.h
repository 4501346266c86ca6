#pragma once

#include <vector>

namespace graphs {

// The grid levels of an area-page graph from its top edge down: step, 2 x step, ... The first
// level is always drawn; each further one while the vertical extent is greater than the last
// level plus `slack` (2 on the SpO2 graph, so it reaches the bottom edge; 10 on the PR graph).
std::vector<int> areaGridLevels(double extent, int step, int slack);

}  // namespace graphs
