#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/SeriesTrace.h"
#include "platform/TraceValues.h"
#include "platform/VSDraw.h"

// The SpO2 and pulse-rate curves of a pair of long-recording graphs given point by point as
// series traces: each drawing keeps what its pixel columns show and reads the points again from
// values the traces share, so that a day's drawing costs its columns, not its samples.
namespace longrec {

// A curve's y for a value: base - scale x value, as the graphs' scales place it.
struct CurveLevel {
    int base = 0;
    int scale = 1;
    double y(int value) const { return double(base - scale * value); }
};

class CurveTraces {
public:
    // `points`: about how many points all the traces of one drawing hold together. `kept`, if
    // given, lends its values and keeps those the drawing leaves.
    CurveTraces(CurveLevel spo2, CurveLevel pulse, std::size_t points,
                platform::KeptTraceValues* kept = nullptr);
    CurveTraces(const CurveTraces&) = delete;
    CurveTraces& operator=(const CurveTraces&) = delete;

    bool tracing() const { return m_spo2Graph != nullptr; }
    // Starts a trace on each graph at its current point with its pen, which stays until end().
    void begin(platform::VSDraw& spo2, platform::VSDraw& pulse);
    // Inline: nearly every sample of a day is a point.
    void to(double x, int spo2, int pulse) {
        m_placed.place(x);
        m_values.put(spo2, pulse);
        m_spo2Graph->seriesTraceTo(x, m_spo2Level.y(spo2));
        m_pulseGraph->seriesTraceTo(x, m_pulseLevel.y(pulse));
    }
    // Where the values of up to `count` further points are written, each pair side by side, to
    // be taken by placed().
    using Room = platform::TraceValuePair::Room;
    Room room(std::size_t count) { return m_values.room(count); }
    // The first `count` points written into the room, the first at `x`, each further one `step`
    // after the last as a sum: as to() of each, at once.
    void placed(std::size_t count, double x, double step) {
        const std::size_t from = m_values.filled();
        m_values.taken(count);
        m_placed.placeSteps(x, step, count);
        m_spo2Graph->seriesTraceSteps(m_values.spo2()->data() + from, count, x, step,
                                      m_spo2Level.base, m_spo2Level.scale);
        m_pulseGraph->seriesTraceSteps(m_values.pulse()->data() + from, count, x, step,
                                       m_pulseLevel.base, m_pulseLevel.scale);
    }
    // Draws the traces begun, if any.
    void end();

private:
    std::shared_ptr<const platform::SeriesTrace> trace(
        const std::shared_ptr<platform::TraceValueList>& values, const CurveLevel& level) const;
    CurveLevel m_spo2Level;
    CurveLevel m_pulseLevel;
    // The values of every point of the drawing's traces, in order.
    platform::TraceValuePair m_values;
    platform::VSDraw* m_spo2Graph = nullptr;
    platform::VSDraw* m_pulseGraph = nullptr;
    // The trace being given: its first value, its points and their runs.
    std::size_t m_first = 0;
    platform::SeriesRuns m_placed;
};

}  // namespace longrec
