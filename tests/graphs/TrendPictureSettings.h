#pragma once

#include "graphs/TrendPlot.h"

// The plot of the trend picture cases: their alarm lines and the graphs' levels.
inline graphs::TrendPlotSettings trendPictureSettings(int firstSample, int windowSamples,
                                                      int interval) {
    graphs::TrendPlotSettings s;
    s.firstSample = firstSample;
    s.windowSamples = windowSamples;
    s.interval = interval;
    s.spo2Lower = 90;
    s.pulseLower = 50;
    s.pulseUpper = 100;
    s.spo2Height = 200;
    s.spo2Bottom10 = 800;
    s.pulseHeight = 120;
    s.pulseBottom = 40;
    return s;
}
