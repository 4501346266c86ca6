#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "longrec/LongRecCurveTraces.h"
#include "longrec/LongRecHourEvents.h"
#include "longrec/LongRecHourly.h"
#include "platform/VSDraw.h"

// The curves of the hourly strips: each sample's point on the SpO2 and pulse-rate strips of its
// hour panel, the joined points of a panel as one trace each.
namespace longrec {

// What the curves carry from one sample to the next: whether the next drawable point starts them
// anew, and the values of the last joined point, where a lift stands. A panel's curves start
// from what the samples before it left, so that they can be drawn apart from theirs.
struct CurveCarry {
    bool firstPoint = true;
    int joinedSpo2 = 0;
    int joinedPulse = 0;

    bool operator==(const CurveCarry&) const = default;

    static bool drawable(int spo2, int pulse) { return spo2 >= 20 && spo2 <= 100 && pulse != 254; }
    // What HourlyCurves::take() of places [0, at) in turn leaves, starting from `first`; found
    // from the places just before `at`: a point joins the curves when another drawable point
    // came before it since the last opening.
    static CurveCarry before(std::span<const HourPlace> places, std::size_t at,
                             std::span<const int> spo2, std::span<const int> pulse,
                             const CurveCarry& first);
};

// The day's samples as the strips were drawn: their places, values and pens, which a panel
// drawn later reads instead of the series that may have moved on.
struct HourCurveDay {
    std::shared_ptr<const HourPass> pass;
    std::vector<int> spo2;
    std::vector<int> pulse;
    HourBounds bounds;
    std::uint32_t spo2Colour = 0;
    std::uint32_t pulseColour = 0;
    HourEventLimits limits;
    HourEventColours eventColours;
};

class HourlyCurves {
public:
    // `carry`: what the samples before left, the first sample's values as the joined ones
    // before any. `places`: about how many places the curves take.
    HourlyCurves(const HourBounds& bounds, std::uint32_t spo2Colour, std::uint32_t pulseColour,
                 const CurveCarry& carry, std::size_t places);

    // Inline: nearly every sample of a day is a joined point.
    void take(const HourPlace& place, int spo2, int pulse, platform::VSDraw& spo2Strip,
              platform::VSDraw& pulseStrip) {
        if (place.opens) {
            m_carry.firstPoint = true;
        }
        const bool drawable = CurveCarry::drawable(spo2, pulse);
        // A valid SpO2 without a pulse rate leaves the trace as it stands.
        if (drawable && pulse >= 255) {
            return;
        }
        if (drawable && !m_carry.firstPoint) {
            if (m_tracePanel != place.panel) {
                m_traces.end();
                m_tracePanel = place.panel;
            }
            if (!m_traces.tracing()) {
                m_traces.begin(spo2Strip, pulseStrip);
            }
            m_traces.to(place.x, spo2, pulse);
            m_carry.joinedSpo2 = spo2;
            m_carry.joinedPulse = pulse;
            return;
        }
        unjoined(place, drawable, spo2, pulse, spo2Strip, pulseStrip);
    }
    // Whether the curves join the next point of `panel` to the last one.
    bool joining(int panel) const {
        return !m_carry.firstPoint && m_traces.tracing() && m_tracePanel == panel;
    }
    // The places from `from` on that join the curves as take() of each would join them: of the
    // joining panel, one step apart, with a drawable SpO2 and pulse rate. They are taken at once,
    // each given to `each(x, spo2, pulse)` first. `end` is set to the end of them before they
    // are drawn, so that a drawing that fails leaves them out and no others.
    template <class Each>
    void takeStretch(std::span<const HourPlace> places, std::size_t from, std::span<const int> spo2,
                     std::span<const int> pulse, std::size_t& end, Each&& each);
    // Draws the traces begun, if any.
    void finish() { m_traces.end(); }

private:
    void unjoined(const HourPlace& place, bool drawable, int spo2, int pulse,
                  platform::VSDraw& spo2Strip, platform::VSDraw& pulseStrip);

    CurveLevel m_spo2Level;
    CurveLevel m_pulseLevel;
    std::uint32_t m_spo2Colour;
    std::uint32_t m_pulseColour;
    CurveTraces m_traces;
    CurveCarry m_carry;
    int m_tracePanel = -1;
};

template <class Each>
void HourlyCurves::takeStretch(std::span<const HourPlace> places, std::size_t from,
                               std::span<const int> spo2, std::span<const int> pulse,
                               std::size_t& end, Each&& each) {
    end = from;
    if (from + 1 >= places.size()) {
        return;
    }
    const int x = places[from].x;
    const int step = places[from + 1].x - x;
    const std::size_t most = places.size() - from;
    const CurveTraces::Room room = m_traces.room(most);
    const auto valueOf = [](std::span<const int> values, int k) {
        return k >= 0 && std::size_t(k) < values.size() ? values[std::size_t(k)] : 0;
    };
    std::size_t n = 0;
    for (; n < most; ++n) {
        const HourPlace& place = places[from + n];
        const int s = valueOf(spo2, place.sample);
        const int p = valueOf(pulse, place.sample);
        if (place.opens || place.panel != m_tracePanel || place.x != x + int(n) * step || s < 20 ||
            s > 100 || p > 253) {
            break;
        }
        each(place.x, s, p);
        room.spo2[n] = s;
        room.pulse[n] = p;
    }
    end = from + n;
    if (n > 0) {
        m_carry.joinedSpo2 = room.spo2[n - 1];
        m_carry.joinedPulse = room.pulse[n - 1];
        m_traces.placed(n, x, step);
    }
}

}  // namespace longrec
