#pragma once

#include "graphs/AreaPassRules.h"

namespace graphs {

struct AreaRun;

// The pass of the target heart-rate page over the shown samples, from the program-wide series,
// protocol and reference, in the scale the frame stages set.
AreaPassResult areaPassOverSamples(const AreaRun& run);

}  // namespace graphs
