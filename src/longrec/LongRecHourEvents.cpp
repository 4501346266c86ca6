/*
 * Closes the current strip's run of marks; a repeated call finds no strip.
 */
#include "longrec/LongRecHourEvents.h"

namespace longrec {

void HourEventMarks::finish() {
    if (m_strip == nullptr) {
        return;
    }
    platform::VSDraw& strip = *m_strip;
    m_strip = nullptr;
    strip.endMarks();
    strip.setPenColor(m_pen);
}

}  // namespace longrec
