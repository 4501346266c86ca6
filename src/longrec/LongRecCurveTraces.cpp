#include "longrec/LongRecCurveTraces.h"

namespace longrec {

CurveTraces::CurveTraces(CurveLevel spo2, CurveLevel pulse, std::size_t points)
    : m_spo2Level(spo2),
      m_pulseLevel(pulse),
      m_spo2Values(std::make_shared<std::vector<int>>()),
      m_pulseValues(std::make_shared<std::vector<int>>()) {
    m_spo2Values->reserve(points);
    m_pulseValues->reserve(points);
}

void CurveTraces::begin(platform::VSDraw& spo2, platform::VSDraw& pulse) {
    m_spo2Graph = &spo2;
    m_pulseGraph = &pulse;
    m_first = m_spo2Values->size();
    m_placed.clear();
    spo2.beginSeriesTrace();
    pulse.beginSeriesTrace();
}

std::shared_ptr<const platform::SeriesTrace> CurveTraces::trace(
    const std::shared_ptr<std::vector<int>>& values, const CurveLevel& level) const {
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
    m_spo2Graph = m_pulseGraph = nullptr;
    spo2.endSeriesTrace(trace(m_spo2Values, m_spo2Level));
    pulse.endSeriesTrace(trace(m_pulseValues, m_pulseLevel));
}

}  // namespace longrec
