#include "longrec/LongRecHourlyCurves.h"

#include "platform/Colors.h"

namespace longrec {

HourlyCurves::HourlyCurves(const HourBounds& bounds, std::uint32_t spo2Colour,
                           std::uint32_t pulseColour, int spo2First, int pulseFirst,
                           std::size_t places)
    : m_spo2Level{10 * bounds.spo2Top, 10},
      m_pulseLevel{bounds.pulseTop, 1},
      m_spo2Colour(spo2Colour),
      m_pulseColour(pulseColour),
      m_traces(m_spo2Level, m_pulseLevel, places),
      m_joinedSpo2(spo2First),
      m_joinedPulse(pulseFirst) {}

// A drawable sample starts the curves again at its point; any other lifts them unseen to the
// level of the last joined sample.
void HourlyCurves::unjoined(const HourPlace& place, bool drawable, int spo2, int pulse,
                            platform::VSDraw& spo2Strip, platform::VSDraw& pulseStrip) {
    m_traces.end();
    const double x = place.x;
    if (drawable) {
        m_firstPoint = false;
        const double ys = m_spo2Level.y(spo2);
        const double yp = m_pulseLevel.y(pulse);
        spo2Strip.drawLine(x, ys, x, ys);
        pulseStrip.drawLine(x, yp, x, yp);
        return;
    }
    const double joinedS = m_spo2Level.y(m_joinedSpo2);
    const double joinedP = m_pulseLevel.y(m_joinedPulse);
    spo2Strip.setPenColor(platform::colour::kWhite);
    pulseStrip.setPenColor(platform::colour::kWhite);
    spo2Strip.drawLine(x, joinedS, x, joinedS);
    pulseStrip.drawLine(x, joinedP, x, joinedP);
    spo2Strip.setPenColor(m_spo2Colour);
    pulseStrip.setPenColor(m_pulseColour);
}

}  // namespace longrec
