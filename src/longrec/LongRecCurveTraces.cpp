/*
 * Opens and closes a pair of series traces: begin() notes both graphs and where the new values
 * start, and end() hands each graph its trace over the shared values, both with the same runs.
 */
#include "longrec/LongRecCurveTraces.h"

namespace longrec {

CurveTraces::CurveTraces(CurveLevel spo2, CurveLevel pulse, std::size_t points,
                         platform::KeptTraceValues* kept)
    : m_spo2Level(spo2), m_pulseLevel(pulse), m_values(points, kept) {}

void CurveTraces::begin(platform::VSDraw& spo2, platform::VSDraw& pulse) {
    m_spo2Graph = &spo2;
    m_pulseGraph = &pulse;
    // Values of earlier traces stay in the list, so this one starts behind them.
    m_first = m_values.filled();
    m_placed.clear();
    spo2.beginSeriesTrace();
    pulse.beginSeriesTrace();
}

std::shared_ptr<const platform::SeriesTrace> CurveTraces::trace(
    const std::shared_ptr<platform::TraceValueList>& values, const CurveLevel& level) const {
    auto trace = std::make_shared<platform::SeriesTrace>();
    trace->values = values;
    trace->first = m_first;
    trace->count = m_placed.count();
    trace->yBase = level.base;
    trace->yScale = level.scale;
    trace->runs = m_placed.runs();
    return trace;
}

void CurveTraces::end() {
    if (!tracing()) {
        return;
    }
    platform::VSDraw& spo2 = *m_spo2Graph;
    platform::VSDraw& pulse = *m_pulseGraph;
    // Cleared first, so tracing() is already false while the graphs finish, and a second end()
    // does nothing.
    m_spo2Graph = m_pulseGraph = nullptr;
    spo2.endSeriesTrace(trace(m_values.spo2(), m_spo2Level));
    pulse.endSeriesTrace(trace(m_values.pulse(), m_pulseLevel));
}

}  // namespace longrec
