#pragma once

#include <cstddef>
#include <cstdint>

#include "longrec/LongRecCurveTraces.h"
#include "longrec/LongRecHourly.h"
#include "platform/VSDraw.h"

// The curves of the hourly strips: each sample's point on the SpO2 and pulse-rate strips of its
// hour panel, the joined points of a panel as one trace each.
namespace longrec {

class HourlyCurves {
public:
    // `spo2First`, `pulseFirst`: the first sample's values, where a lift before any joined point
    // stands. `places`: the places of the pass.
    HourlyCurves(const HourBounds& bounds, std::uint32_t spo2Colour, std::uint32_t pulseColour,
                 int spo2First, int pulseFirst, std::size_t places);

    // Inline: nearly every sample of a day is a joined point.
    void take(const HourPlace& place, int spo2, int pulse, platform::VSDraw& spo2Strip,
              platform::VSDraw& pulseStrip) {
        if (place.opens) {
            m_firstPoint = true;
        }
        const bool drawable = spo2 >= 20 && spo2 <= 100 && pulse != 254;
        // A valid SpO2 without a pulse rate leaves the trace as it stands.
        if (drawable && pulse >= 255) {
            return;
        }
        if (drawable && !m_firstPoint) {
            if (m_tracePanel != place.panel) {
                m_traces.end();
                m_tracePanel = place.panel;
            }
            if (!m_traces.tracing()) {
                m_traces.begin(spo2Strip, pulseStrip);
            }
            m_traces.to(place.x, spo2, pulse);
            m_joinedSpo2 = spo2;
            m_joinedPulse = pulse;
            return;
        }
        unjoined(place, drawable, spo2, pulse, spo2Strip, pulseStrip);
    }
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
    bool m_firstPoint = true;
    int m_joinedSpo2;
    int m_joinedPulse;
    int m_tracePanel = -1;
};

}  // namespace longrec
