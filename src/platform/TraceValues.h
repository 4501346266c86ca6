#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/SeriesTrace.h"

namespace platform {

// The SpO2 and pulse-rate values a pair of graphs' traces share, kept by the graphs' owner
// between drawings: a drawing takes them again once no trace of the one before reads them, and
// so writes its values into memory it holds instead of growing new storage.
struct KeptTraceValues {
    std::shared_ptr<TraceValueList> spo2;
    std::shared_ptr<TraceValueList> pulse;
};

// The values one drawing gives its pair of traces, in order, in the first filled() elements.
// They only grow: a trace drawn reads values that no later point changes.
class TraceValuePair {
public:
    // `points`: about how many the drawing gives. `kept`, if given, lends its values and keeps
    // those the drawing leaves.
    TraceValuePair(std::size_t points, KeptTraceValues* kept);

    struct Room {
        int* spo2;
        int* pulse;
    };
    // Where the values of up to `count` further points are written, each pair side by side, to
    // be given by taken().
    Room room(std::size_t count) {
        if (m_spo2->size() - m_filled < count) {
            grow(count);
        }
        return {m_spo2->data() + m_filled, m_pulse->data() + m_filled};
    }
    // Inline: nearly every sample of a day is a point.
    void put(int spo2, int pulse) {
        if (m_filled == m_spo2->size()) {
            grow(1);
        }
        (*m_spo2)[m_filled] = spo2;
        (*m_pulse)[m_filled] = pulse;
        ++m_filled;
    }
    // The first `count` values written into the room are the next points'.
    void taken(std::size_t count) { m_filled += count; }

    std::size_t filled() const { return m_filled; }
    const std::shared_ptr<TraceValueList>& spo2() const { return m_spo2; }
    const std::shared_ptr<TraceValueList>& pulse() const { return m_pulse; }

private:
    // Room for `count` values more than those written.
    void grow(std::size_t count);

    std::shared_ptr<TraceValueList> m_spo2;
    std::shared_ptr<TraceValueList> m_pulse;
    std::size_t m_filled = 0;
};

}  // namespace platform
