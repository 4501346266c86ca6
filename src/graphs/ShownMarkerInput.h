#pragma once

#include "graphs/TrendMarkerPass.h"

namespace graphs {

// The marker pass over the shown test's window, as the program's state and settings give it.
MarkerPassInput shownMarkerInput();

}  // namespace graphs
