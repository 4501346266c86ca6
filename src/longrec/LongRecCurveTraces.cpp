#include "longrec/LongRecCurveTraces.h"

#include <algorithm>

namespace longrec {

namespace {

// Values no trace reads any more, else new ones: a trace drawn holds its values.
std::shared_ptr<std::vector<int>> unread(std::shared_ptr<std::vector<int>>& kept) {
    if (kept && kept.use_count() == 1) {
        return kept;
    }
    return std::make_shared<std::vector<int>>();
}

}  // namespace

CurveTraces::CurveTraces(CurveLevel spo2, CurveLevel pulse, std::size_t points, CurveValues* kept)
    : m_spo2Level(spo2), m_pulseLevel(pulse) {
    if (kept != nullptr) {
        m_spo2Values = unread(kept->spo2);
        m_pulseValues = unread(kept->pulse);
        kept->spo2 = m_spo2Values;
        kept->pulse = m_pulseValues;
    } else {
        m_spo2Values = std::make_shared<std::vector<int>>();
        m_pulseValues = std::make_shared<std::vector<int>>();
    }
    // Both of one size, which room() reads from the first.
    const std::size_t size =
        std::max(points, std::min(m_spo2Values->size(), m_pulseValues->size()));
    m_spo2Values->resize(size);
    m_pulseValues->resize(size);
}

void CurveTraces::grow(std::size_t count) {
    // Doubled, as a vector grows, for a maker that gives more points than it said.
    const std::size_t size = std::max(m_filled + count, 2 * m_spo2Values->size());
    m_spo2Values->resize(size);
    m_pulseValues->resize(size);
}

void CurveTraces::begin(platform::VSDraw& spo2, platform::VSDraw& pulse) {
    m_spo2Graph = &spo2;
    m_pulseGraph = &pulse;
    m_first = m_filled;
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
