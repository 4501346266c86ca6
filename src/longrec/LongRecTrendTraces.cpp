#include "longrec/LongRecTrendTraces.h"

#include <algorithm>
#include <cstddef>

#include "platform/Colors.h"

namespace longrec {

// Flattened: the walk's steps and their points are too many for calls.
[[gnu::flatten]] void drawTrendWalk(const TrendCurves& curves, const TrendWalkSeries& series,
                                    int lastSample, int interval, bool invalid,
                                    store::PlotTimes& xTime) {
    platform::VSDraw& spo2 = curves.spo2;
    platform::VSDraw& pulse = curves.pulse;
    // A walk takes a step at most for each sample of the series.
    CurveTraces traces(curves.spo2Level, curves.pulseLevel,
                       std::min(std::size_t(std::max(lastSample, 0)) + 1, series.time.size()));
    const auto take = [&](const TrendWalkStep& step) {
        if (step.kind == TrendWalkStep::Kind::Join) {
            if (!traces.tracing()) {
                traces.begin(spo2, pulse);
            }
            traces.to(step.x, step.spo2, step.pulse);
            return;
        }
        traces.end();
        const double y1 = curves.spo2Level.y(step.spo2);
        const double y2 = curves.pulseLevel.y(step.pulse);
        if (step.kind == TrendWalkStep::Kind::Start) {
            spo2.drawLine(step.x, y1, step.x, y1);
            pulse.drawLine(step.x, y2, step.x, y2);
        } else {
            spo2.setPenColor(platform::colour::kWhite);
            pulse.setPenColor(platform::colour::kWhite);
            spo2.drawLine(step.x, y1, step.x, y1);
            pulse.drawLine(step.x, y2, step.x, y2);
            spo2.setPenColor(curves.spo2Colour);
            pulse.setPenColor(curves.pulseColour);
        }
    };
    trendWalk(series, lastSample, interval, invalid, xTime, take);
    traces.end();
}

}  // namespace longrec
