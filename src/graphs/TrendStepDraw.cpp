#include "graphs/TrendStepDraw.h"

#include <cmath>
#include <cstddef>

#include "common/Module1_Palette.h"
#include "live/LiveGraphScale.h"
#include "platform/Colors.h"
#include "platform/VSDraw.h"

namespace graphs {

namespace {

constexpr double kStepStripHeight = 100;
constexpr std::uint32_t kStepNoValue = 0x404040;
constexpr std::uint32_t kStepCode259 = 0xC0C0C0;

}  // namespace

TrendStepDrawer::TrendStepDrawer(const TrendStepSurfaces& surfaces, const TrendStepPens& pens,
                                 std::size_t points, double width)
    : m_s(surfaces),
      m_pens(pens),
      // The strip's colours by StripMark, read from the palette once a drawing.
      m_byMark{kStepNoValue, kStepCode259, live::paletteColour(g_Graph_Color_02),
               live::paletteColour(g_Graph_Color_03), live::paletteColour(g_Graph_Color_04)},
      m_spo2Colour(pens.spo2),
      m_pulseColour(pens.pulse),
      m_points(points) {
    m_s.spo2.reserveTraces(points, width);
    m_s.pulse.reserveTraces(points, width);
}

void TrendStepDrawer::beginTraces() {
    m_tracing = true;
    m_s.spo2.beginTrace();
    m_s.pulse.beginTrace();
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
    m_s.spo2.endTrace();
    m_s.pulse.endTrace();
}

void TrendStepDrawer::otherStep(const TrendPlotStep& step) {
    platform::VSDraw& g1 = m_s.spo2;
    platform::VSDraw& g2 = m_s.pulse;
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
            m_spo2Colour = m_pens.spo2;
            m_pulseColour = m_pens.pulse;
            g1.setPenColor(m_spo2Colour);
            g2.setPenColor(m_pulseColour);
            break;
        case TrendPlotStep::Kind::Hatch:
            for (platform::VSDraw* g : {&g1, &g2}) {
                const double width = std::nearbyint(g->penWidth());
                g->setPenWidth(0);
                g->setPenColor(platform::colour::kGrey);
                g->drawLine(step.x, g->scaleHeight(), step.x, 0);
                g->setPenWidth(width);
            }
            m_spo2Colour = m_pens.spo2AfterPause;
            m_pulseColour = m_pens.pulseAfterPause;
            g1.setPenColor(m_spo2Colour);
            g2.setPenColor(m_pulseColour);
            break;
    }
}

// Nothing else is drawn on the strip here, so its marks are given as one run.
void TrendStepDrawer::mark(const TrendPlotStep& step) {
    if (!m_marking) {
        m_marking = true;
        m_s.strip.beginMarks(kStepStripHeight, -10, m_points);
    }
    m_s.strip.markAt(step.x, m_byMark[static_cast<std::size_t>(step.mark)]);
}

void TrendStepDrawer::finish() {
    drawTraces();
    if (m_marking) {
        m_marking = false;
        m_s.strip.endMarks();
    }
}

}  // namespace graphs
