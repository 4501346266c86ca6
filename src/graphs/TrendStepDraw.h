#pragma once

#include <cstdint>
#include <vector>

#include "graphs/TrendPlot.h"

namespace platform {
class VSDraw;
}  // namespace platform

// Draws the plotting steps of a trend walk onto an SpO2 graph, a pulse-rate graph and their alarm
// strip: the main window's trend graphs and the long-recording window's range graphs alike.
namespace graphs {

struct TrendStepSurfaces {
    platform::VSDraw& spo2;
    platform::VSDraw& pulse;
    platform::VSDraw& strip;
};

struct TrendStepPens {
    std::uint32_t spo2 = 0;
    std::uint32_t pulse = 0;
    // The curves' colours after a marked pause, kept until the next lift.
    std::uint32_t spo2AfterPause = 0;
    std::uint32_t pulseAfterPause = 0;
};

void drawTrendSteps(const std::vector<TrendPlotStep>& steps, const TrendStepSurfaces& surfaces,
                    const TrendStepPens& pens);

}  // namespace graphs
