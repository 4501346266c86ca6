#pragma once

#include "graphs/TrendPlot.h"
#include "store/ShownSeries.h"

namespace graphs {

// The shown series as the trend plot reads them, without making them hold their whole room: a
// sample past the SpO2 values held is no reading, as an empty one is, and the plot ends at the
// first empty time.
inline TrendSeries shownTrendSeries() {
    const std::span<const int> spo2 = g_Sample_Spo2.heldSpan();
    return {spo2, g_Sample_Pulse.prefix(spo2.size()), g_Sample_Time.heldSpan(),
            g_Sample_Time.knownClocks()};
}

}  // namespace graphs
