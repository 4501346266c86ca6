#pragma once

#include <cstdint>

#include "longrec/LongRecCurveTraces.h"
#include "longrec/LongRecTrendWalk.h"
#include "platform/VSDraw.h"
#include "store/PlotTimes.h"

// The curves of the whole-recording trend graphs.
namespace longrec {

struct TrendCurves {
    platform::VSDraw& spo2;
    CurveLevel spo2Level;
    std::uint32_t spo2Colour = 0;
    platform::VSDraw& pulse;
    CurveLevel pulseLevel;
    std::uint32_t pulseColour = 0;
};

// The steps of trendWalk drawn onto both graphs with their pens as they stand: a start as a
// point, the joined points as one trace each, a lift as an unseen white point after which the
// curves take their colours again. `kept`, if given, keeps the traces' values between drawings.
void drawTrendWalk(const TrendCurves& curves, const TrendWalkSeries& series, int lastSample,
                   int interval, bool invalid, store::PlotTimes& xTime,
                   platform::KeptTraceValues* kept = nullptr);

}  // namespace longrec
