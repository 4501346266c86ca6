#pragma once

#include <cstdint>

#include "platform/VSDraw.h"

// The event strips of the hour panels: a line at each sample whose SpO2 lies under its lower
// limit or whose pulse rate lies outside its limits, in the colour of what it flags, and a dark
// line over it where a value is missing. Each strip's lines are given as one run of marks, so
// that a day's flagged samples cost the strip's pixel columns, not a line each.
namespace longrec {

struct HourEventLimits {
    int spo2Lower = 0;
    int pulseLower = 0;
    int pulseUpper = 0;
    bool operator==(const HourEventLimits&) const = default;
};

struct HourEventColours {
    std::uint32_t spo2 = 0;
    std::uint32_t pulse = 0;
    std::uint32_t both = 0;
    bool operator==(const HourEventColours&) const = default;
};

class HourEventMarks {
public:
    static constexpr std::uint32_t kNoEvent = 0xFFFFFF;
    static constexpr std::uint32_t kMissing = 0x404040;

    HourEventMarks(HourEventLimits limits, HourEventColours colours)
        : m_limits(limits), m_colours(colours) {}
    HourEventMarks(const HourEventMarks&) = delete;
    HourEventMarks& operator=(const HourEventMarks&) = delete;

    // The sample at `x` on `strip`; the marks of the strip before end at a sample on another.
    // Inline: a day's samples each come here.
    void take(platform::VSDraw& strip, double x, int spo2, int pulse) {
        if (&strip != m_strip) {
            finish();
            m_strip = &strip;
            strip.beginMarks(kTop, kBottom);
        }
        const bool spo2Low = spo2 < m_limits.spo2Lower;
        const bool pulseOut = pulse < m_limits.pulseLower || pulse > m_limits.pulseUpper;
        m_pen = spo2Low && pulseOut ? m_colours.both
                : pulseOut          ? m_colours.pulse
                : spo2Low           ? m_colours.spo2
                                    : kNoEvent;
        if (spo2Low || pulseOut) {
            strip.markAt(x, m_pen);
        }
        if (spo2 >= 254 || pulse >= 254) {
            m_pen = kMissing;
            strip.markAt(x, m_pen);
        }
    }
    // Draws the marks of the strip being given. Its pen is left in the colour its last sample
    // chose, as drawing a line for each sample leaves it.
    void finish();

private:
    static constexpr double kTop = 100;
    static constexpr double kBottom = -10;

    HourEventLimits m_limits;
    HourEventColours m_colours;
    platform::VSDraw* m_strip = nullptr;
    std::uint32_t m_pen = kNoEvent;
};

}  // namespace longrec
