#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/SeriesTrace.h"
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
    // `points`: about how many points all the traces of one drawing hold together.
    CurveTraces(CurveLevel spo2, CurveLevel pulse, std::size_t points);
    CurveTraces(const CurveTraces&) = delete;
    CurveTraces& operator=(const CurveTraces&) = delete;

    bool tracing() const { return m_spo2Graph != nullptr; }
    // Starts a trace on each graph at its current point with its pen, which stays until end().
    void begin(platform::VSDraw& spo2, platform::VSDraw& pulse);
    // Inline: nearly every sample of a day is a point.
    void to(double x, int spo2, int pulse) {
        m_placed.place(x);
        m_spo2Values->push_back(spo2);
        m_pulseValues->push_back(pulse);
        m_spo2Graph->seriesTraceTo(x, m_spo2Level.y(spo2));
        m_pulseGraph->seriesTraceTo(x, m_pulseLevel.y(pulse));
    }
    // Draws the traces begun, if any.
    void end();

private:
    std::shared_ptr<const platform::SeriesTrace> trace(
        const std::shared_ptr<std::vector<int>>& values, const CurveLevel& level) const;

    CurveLevel m_spo2Level;
    CurveLevel m_pulseLevel;
    // The values of every point of the drawing's traces, in order. They only grow: a trace
    // drawn reads values that no later point changes.
    std::shared_ptr<std::vector<int>> m_spo2Values;
    std::shared_ptr<std::vector<int>> m_pulseValues;
    platform::VSDraw* m_spo2Graph = nullptr;
    platform::VSDraw* m_pulseGraph = nullptr;
    // The trace being given: its first value, its points and their runs.
    std::size_t m_first = 0;
    platform::SeriesRuns m_placed;
};

}  // namespace longrec
