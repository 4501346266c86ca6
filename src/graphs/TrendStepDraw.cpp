/*
 * Draws the trend curves step by step onto the SpO2 graph, the pulse graph and the alarm strip.
 * Joined points reach both graphs as they come, and each stretch of them is closed into one trace
 * per curve as soon as another kind of step arrives or the drawing ends. Both curves share one
 * list of x placements and one fill position in the value lists, so they advance together. Strip
 * marks form a run of their own that outlasts the traces. The finish call has to come last, since
 * it ends whatever trace and mark run are still open.
 */
#include "graphs/TrendStepDraw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "platform/Colors.h"
#include "platform/VSDraw.h"

namespace graphs {

namespace {

constexpr double kStepStripHeight = 100;
constexpr std::uint32_t kStepNoValue = 0x404040;
constexpr std::uint32_t kStepCode259 = 0xC0C0C0;

}  // namespace

// The bases fold height and bottom into one number: with a height of 500 and a bottom of 800
// tenths the base is 1300, so an SpO2 of 95 lies at 1300 - 950 = 350. The series is held by
// pointer, so its samples must outlive the drawer.
TrendStepDrawer::TrendStepDrawer(const TrendStepSurfaces& surfaces, const TrendStepPens& pens,
                                 const TrendSeries& series, const TrendPlotSettings& settings,
                                 std::size_t points, double width, platform::KeptTraceValues* kept)
    : m_s(surfaces),
      m_pens(pens),
      // The strip's colours by StripMark, read from the palette once a drawing.
      m_byMark{kStepNoValue, kStepCode259, live::paletteColour(g_Graph_Color_02),
               live::paletteColour(g_Graph_Color_03), live::paletteColour(g_Graph_Color_04)},
      m_spo2Colour(pens.spo2),
      m_pulseColour(pens.pulse),
      m_points(points),
      m_spo2Of(series.spo2.data()),
      m_pulseOf(series.pulse.data()),
      // A join's y as the plot gives it, spo2Height - (10 x SpO2 - spo2Bottom10).
      m_spo2Base(settings.spo2Height + settings.spo2Bottom10),
      m_pulseBase(settings.pulseHeight + settings.pulseBottom),
      m_values(points, kept) {
    m_s.spo2.reserveThinnedLines(points, width);
    m_s.pulse.reserveThinnedLines(points, width);
}

void TrendStepDrawer::beginTraces() {
    m_tracing = true;
    // Successive traces lie one after another in the same value lists: with 40 values filled,
    // joins of 5 and 3 points give a trace with first 40 and count 8.
    m_traceFirst = m_values.filled();
    m_placed.clear();
    // The lines take the pen as they are made; nothing changes the colours before they end.
    m_s.spo2.setPenColor(m_spo2Colour);
    m_s.pulse.setPenColor(m_pulseColour);
    m_s.spo2.beginSeriesTrace();
    m_s.pulse.beginSeriesTrace();
}

void TrendStepDrawer::joins(std::size_t count, double x, double step) {
    if (count == 0) {
        // Leaving before a trace is begun keeps an empty call from opening one without points.
        return;
    }
    if (!m_tracing) {
        beginTraces();
    }
    // Read before the new values are counted in, so that it indexes the first of them.
    const std::size_t from = m_values.filled();
    m_values.taken(count);
    m_placed.placeSteps(x, step, count);
    m_s.spo2.seriesTraceSteps(m_values.spo2()->data() + from, count, x, step, m_spo2Base, 10);
    m_s.pulse.seriesTraceSteps(m_values.pulse()->data() + from, count, x, step, m_pulseBase, 1);
}

std::shared_ptr<const platform::SeriesTrace> TrendStepDrawer::seriesTrace(
    const std::shared_ptr<platform::TraceValueList>& values, int yBase, int yScale) const {
    auto trace = std::make_shared<platform::SeriesTrace>();
    // The list is shared, not copied; first and count pick out this trace's part.
    trace->values = values;
    trace->first = m_traceFirst;
    trace->count = m_placed.count();
    trace->yBase = yBase;
    trace->yScale = yScale;
    trace->runs = m_placed.runs();
    return trace;
}

// The joined points of both curves are drawn as one trace each when the curves lift, restart or
// end.
void TrendStepDrawer::drawTraces() {
    if (!m_tracing) {
        return;
    }
    m_tracing = false;
    m_s.spo2.setPenColor(m_spo2Colour);
    m_s.pulse.setPenColor(m_pulseColour);
    m_s.spo2.endSeriesTrace(seriesTrace(m_values.spo2(), m_spo2Base, 10));
    m_s.pulse.endSeriesTrace(seriesTrace(m_values.pulse(), m_pulseBase, 1));
}

void TrendStepDrawer::otherStep(const TrendPlotStep& step) {
    platform::VSDraw& g1 = m_s.spo2;
    platform::VSDraw& g2 = m_s.pulse;
    // Must precede the switch: the open traces end in the colours they began with, which a lift or
    // hatch then changes.
    drawTraces();
    switch (step.kind) {
        case TrendPlotStep::Kind::Start:
            g1.setPenColor(m_spo2Colour);
            g2.setPenColor(m_pulseColour);
            g1.drawLine(step.x, step.spo2Y, step.x, step.spo2Y);
            g2.drawLine(step.x, step.pulseY, step.x, step.pulseY);
            break;
        case TrendPlotStep::Kind::Join:
            break;
        case TrendPlotStep::Kind::Lift:
            g1.setPenColor(platform::colour::kWhite);
            g2.setPenColor(platform::colour::kWhite);
            g1.drawLine(step.x, step.spo2Y, step.x, step.spo2Y);
            g2.drawLine(step.x, step.pulseY, step.x, step.pulseY);
            // A lift also ends the after-pause colours that an earlier hatch set.
            m_spo2Colour = m_pens.spo2;
            m_pulseColour = m_pens.pulse;
            g1.setPenColor(m_spo2Colour);
            g2.setPenColor(m_pulseColour);
            break;
        case TrendPlotStep::Kind::Hatch:
            for (platform::VSDraw* g : {&g1, &g2}) {
                // The width is restored rounded to a whole number, so 1.6 comes back as 2.
                const double width = std::nearbyint(g->penWidth());
                g->setPenWidth(0);
                g->setPenColor(platform::colour::kGrey);
                g->drawLine(step.x, g->scaleHeight(), step.x, 0);
                g->setPenWidth(width);
            }
            // These colours hold through following starts and joins until the next lift.
            m_spo2Colour = m_pens.spo2AfterPause;
            m_pulseColour = m_pens.pulseAfterPause;
            g1.setPenColor(m_spo2Colour);
            g2.setPenColor(m_pulseColour);
            break;
    }
}

// Nothing else is drawn on the strip here, so its marks are given as one run.
void TrendStepDrawer::marksAt(std::span<const StripMarkAt> marks) {
    if (marks.empty()) {
        return;
    }
    if (!m_marking) {
        m_marking = true;
        m_s.strip.beginMarks(kStepStripHeight, -10, m_points);
    }
    for (const StripMarkAt& mark : marks) {
        // The enum value is the index, so the colour table must keep the order of StripMark.
        m_s.strip.markAt(mark.x, m_byMark[static_cast<std::size_t>(mark.mark)]);
    }
}

void TrendStepDrawer::finish() {
    drawTraces();
    if (m_marking) {
        m_marking = false;
        m_s.strip.endMarks();
    }
}

}  // namespace graphs
