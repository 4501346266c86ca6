#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "graphs/TrendPlot.h"
#include "platform/SeriesTrace.h"
#include "platform/TraceValues.h"
#include "platform/VSDraw.h"

// Draws the plotting steps of a trend walk onto an SpO2 graph, a pulse-rate graph and their alarm
// strip: the main window's trend graphs and the long-recording window's range graphs alike.
namespace graphs {

struct TrendStepSurfaces {
    platform::VSDraw& spo2;
    platform::VSDraw& pulse;
    platform::VSDraw& strip;
};

struct TrendStepPens {
    std::uint32_t spo2 = 0;
    std::uint32_t pulse = 0;
    // The curves' colours after a marked pause, kept until the next lift.
    std::uint32_t spo2AfterPause = 0;
    std::uint32_t pulseAfterPause = 0;
};

// A mark on the alarm strip at x, of a stretch's marks given at once.
struct StripMarkAt {
    double x;
    StripMark mark;
};

// The plot and its drawing at once: each step of plotTrend drawn as it is made, no list of steps
// kept. `kept`, if given, lends its values and keeps those the drawing leaves.
void drawTrend(const TrendSeries& series, const TrendPlotSettings& settings,
               live::PlotArrays& arrays, const TrendStepSurfaces& surfaces,
               const TrendStepPens& pens, platform::KeptTraceValues* kept = nullptr);

// Draws the steps as they are given, in order; finish() ends the drawing.
class TrendStepDrawer {
public:
    // The steps are those of `series` plotted with `settings`; `points` and `width`: about how
    // many steps, across how many user units, are to come. `kept`, if given, lends its values and
    // keeps those the drawing leaves.
    TrendStepDrawer(const TrendStepSurfaces& surfaces, const TrendStepPens& pens,
                    const TrendSeries& series, const TrendPlotSettings& settings,
                    std::size_t points, double width, platform::KeptTraceValues* kept = nullptr);
    TrendStepDrawer(const TrendStepDrawer&) = delete;
    TrendStepDrawer& operator=(const TrendStepDrawer&) = delete;

    // Inline for the joins, nearly every step of a day.
    void operator()(const TrendPlotStep& step) {
        if (step.kind == TrendPlotStep::Kind::Join) {
            if (!m_tracing) {
                beginTraces();
            }
            m_values.put(m_spo2Of[step.sample], m_pulseOf[step.sample]);
            m_placed.place(step.x);
            m_s.spo2.seriesTraceTo(step.x, step.spo2Y);
            m_s.pulse.seriesTraceTo(step.x, step.pulseY);
        } else {
            otherStep(step);
        }
        if (step.marked) {
            const StripMarkAt mark{step.x, step.mark};
            marksAt({&mark, 1});
        }
    }
    // Where the values of the joins of up to `count` samples to come are written, each pair side
    // by side, to be taken by joins(): the plot writes them as it looks at the samples.
    using Room = platform::TraceValuePair::Room;
    Room room(std::size_t count) { return m_values.room(count); }
    // The joins of a steady stretch at once, as one join step each would draw them: the first
    // `count` samples written into the room, the first at `x`, each further one `step` after the
    // last as a sum.
    void joins(std::size_t count, double x, double step);
    // Marks on the alarm strip in turn, as marked steps draw them: for the joins of a stretch.
    void marksAt(std::span<const StripMarkAt> marks);
    void finish();

private:
    std::shared_ptr<const platform::SeriesTrace> seriesTrace(
        const std::shared_ptr<platform::TraceValueList>& values, int yBase, int yScale) const;
    void beginTraces();
    void drawTraces();
    void otherStep(const TrendPlotStep& step);

    TrendStepSurfaces m_s;
    TrendStepPens m_pens;
    std::uint32_t m_byMark[5];
    std::uint32_t m_spo2Colour;
    std::uint32_t m_pulseColour;
    std::size_t m_points;
    // The series a single join step's values are read from.
    const int* m_spo2Of;
    const int* m_pulseOf;
    int m_spo2Base;
    int m_pulseBase;
    // The values of every join of the drawing, in order: the shown series may change under a
    // kept picture.
    platform::TraceValuePair m_values;
    // The trace being given: its first value, its joins and their runs.
    std::size_t m_traceFirst = 0;
    platform::SeriesRuns m_placed;
    bool m_tracing = false;
    bool m_marking = false;
};

}  // namespace graphs
