#include "longrec/LongRecTrendTraces.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "platform/Colors.h"
#include "platform/WideLoops.h"

namespace longrec {

namespace {

// The walk's steps drawn onto both graphs, a steady stretch's joins at once.
class WalkDrawer {
public:
    WalkDrawer(const TrendCurves& curves, CurveTraces& traces)
        : m_curves(curves), m_traces(traces) {}

    void operator()(const TrendWalkStep& step) {
        platform::VSDraw& spo2 = m_curves.spo2;
        platform::VSDraw& pulse = m_curves.pulse;
        if (step.kind == TrendWalkStep::Kind::Join) {
            begin();
            m_traces.to(step.x, step.spo2, step.pulse);
            return;
        }
        m_traces.end();
        const double y1 = m_curves.spo2Level.y(step.spo2);
        const double y2 = m_curves.pulseLevel.y(step.pulse);
        if (step.kind == TrendWalkStep::Kind::Start) {
            spo2.drawLine(step.x, y1, step.x, y1);
            pulse.drawLine(step.x, y2, step.x, y2);
        } else {
            spo2.setPenColor(platform::colour::kWhite);
            pulse.setPenColor(platform::colour::kWhite);
            spo2.drawLine(step.x, y1, step.x, y1);
            pulse.drawLine(step.x, y2, step.x, y2);
            spo2.setPenColor(m_curves.spo2Colour);
            pulse.setPenColor(m_curves.pulseColour);
        }
    }
    CurveTraces::Room room(std::size_t count) { return m_traces.room(count); }
    void placed(std::size_t count, double x, double step) {
        begin();
        m_traces.placed(count, x, step);
    }

private:
    void begin() {
        if (!m_traces.tracing()) {
            m_traces.begin(m_curves.spo2, m_curves.pulse);
        }
    }

    const TrendCurves& m_curves;
    CurveTraces& m_traces;
};

}  // namespace

// Flattened: the walk's steps and their points are too many for calls. Its checks of a day's
// values take twice the values a step with AVX2.
[[gnu::flatten]] PEDION_WIDE_LOOP void drawTrendWalk(const TrendCurves& curves,
                                                     const TrendWalkSeries& series, int lastSample,
                                                     int interval, bool invalid,
                                                     store::PlotTimes& xTime,
                                                     platform::KeptTraceValues* kept) {
    // A walk takes a step at most for each sample of the series.
    CurveTraces traces(curves.spo2Level, curves.pulseLevel,
                       std::min(std::size_t(std::max(lastSample, 0)) + 1, series.time.size()),
                       kept);
    WalkDrawer drawer(curves, traces);
    trendWalk(series, lastSample, interval, invalid, xTime, drawer);
    traces.end();
}

}  // namespace longrec
