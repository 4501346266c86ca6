#include "platform/TraceValues.h"

#include <algorithm>

namespace platform {

namespace {

// Values no trace reads any more, else new ones: a trace drawn holds its values.
std::shared_ptr<TraceValueList> unread(std::shared_ptr<TraceValueList>& kept) {
    if (kept && kept.use_count() == 1) {
        return kept;
    }
    return std::make_shared<TraceValueList>();
}

}  // namespace

TraceValuePair::TraceValuePair(std::size_t points, KeptTraceValues* kept) {
    if (kept != nullptr) {
        m_spo2 = unread(kept->spo2);
        m_pulse = unread(kept->pulse);
        kept->spo2 = m_spo2;
        kept->pulse = m_pulse;
    } else {
        m_spo2 = std::make_shared<TraceValueList>();
        m_pulse = std::make_shared<TraceValueList>();
    }
    // Both of one size, which room() reads from the first.
    const std::size_t size = std::max(points, std::min(m_spo2->size(), m_pulse->size()));
    m_spo2->resize(size);
    m_pulse->resize(size);
}

void TraceValuePair::grow(std::size_t count) {
    // Doubled, as a vector grows, for a drawing that gives more points than it said.
    const std::size_t size = std::max(m_filled + count, 2 * m_spo2->size());
    m_spo2->resize(size);
    m_pulse->resize(size);
}

}  // namespace platform
