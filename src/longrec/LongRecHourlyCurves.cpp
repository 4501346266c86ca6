#include "longrec/LongRecHourlyCurves.h"

#include <algorithm>
#include <optional>

#include "platform/Colors.h"

namespace longrec {

HourlyCurves::HourlyCurves(const HourBounds& bounds, std::uint32_t spo2Colour,
                           std::uint32_t pulseColour, const CurveCarry& carry, std::size_t places)
    : m_spo2Level{10 * bounds.spo2Top, 10},
      m_pulseLevel{bounds.pulseTop, 1},
      m_spo2Colour(spo2Colour),
      m_pulseColour(pulseColour),
      m_traces(m_spo2Level, m_pulseLevel, places),
      m_carry(carry) {}

CurveCarry CurveCarry::before(std::span<const HourPlace> places, std::size_t at,
                              std::span<const int> spo2, std::span<const int> pulse,
                              const CurveCarry& first) {
    const auto valueOf = [](std::span<const int> values, int k) {
        return k >= 0 && std::size_t(k) < values.size() ? values[std::size_t(k)] : 0;
    };
    // A drawn point: drawable, with a pulse rate.
    const auto drawn = [&](const HourPlace& place) {
        const int p = valueOf(pulse, place.sample);
        return drawable(valueOf(spo2, place.sample), p) && p < 255;
    };
    at = std::min(at, places.size());
    CurveCarry carry = first;
    for (std::size_t j = at; j-- > 0;) {
        if (drawn(places[j])) {
            carry.firstPoint = false;
            break;
        }
        if (places[j].opens) {
            carry.firstPoint = true;
            break;
        }
    }
    // The latest drawn point not yet known to be joined: one with a drawn point before it and no
    // opening between them, or at itself, is.
    std::optional<std::size_t> later;
    for (std::size_t j = at; j-- > 0;) {
        const HourPlace& place = places[j];
        const bool isDrawn = drawn(place);
        if (isDrawn && later) {
            carry.joinedSpo2 = valueOf(spo2, places[*later].sample);
            carry.joinedPulse = valueOf(pulse, places[*later].sample);
            return carry;
        }
        if (place.opens) {
            later.reset();
        } else if (isDrawn) {
            later = j;
        }
    }
    if (later && !first.firstPoint) {
        carry.joinedSpo2 = valueOf(spo2, places[*later].sample);
        carry.joinedPulse = valueOf(pulse, places[*later].sample);
    }
    return carry;
}

// A drawable sample starts the curves again at its point; any other lifts them unseen to the
// level of the last joined sample.
void HourlyCurves::unjoined(const HourPlace& place, bool drawable, int spo2, int pulse,
                            platform::VSDraw& spo2Strip, platform::VSDraw& pulseStrip) {
    m_traces.end();
    const double x = place.x;
    if (drawable) {
        m_carry.firstPoint = false;
        const double ys = m_spo2Level.y(spo2);
        const double yp = m_pulseLevel.y(pulse);
        spo2Strip.drawLine(x, ys, x, ys);
        pulseStrip.drawLine(x, yp, x, yp);
        return;
    }
    const double joinedS = m_spo2Level.y(m_carry.joinedSpo2);
    const double joinedP = m_pulseLevel.y(m_carry.joinedPulse);
    spo2Strip.setPenColor(platform::colour::kWhite);
    pulseStrip.setPenColor(platform::colour::kWhite);
    spo2Strip.drawLine(x, joinedS, x, joinedS);
    pulseStrip.drawLine(x, joinedP, x, joinedP);
    spo2Strip.setPenColor(m_spo2Colour);
    pulseStrip.setPenColor(m_pulseColour);
}

}  // namespace longrec
