#pragma once

#include <QSize>

#include "graphs/TrendPlot.h"
#include "platform/Colors.h"
#include "platform/Drawing.h"
#include "platform/VSDraw.h"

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

// The three surfaces of a trend graph at `size`, begun for `samples` samples across.
inline void beginTrendSurfaces(platform::VSDraw& spo2, platform::VSDraw& pulse,
                               platform::VSDraw& strip, QSize size, int samples) {
    for (platform::VSDraw* d : {&spo2, &pulse, &strip}) {
        d->resize(size);
        d->setBackColor(platform::colour::kWhite);
        d->setAction(platform::Drawing::BeginDrawing);
        d->setScaleWidth(samples);
        d->setPenWidth(0);
    }
    spo2.setScaleHeight(200);
    pulse.setScaleHeight(120);
    strip.setScaleHeight(100);
}
