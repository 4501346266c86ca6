/*
 * Keeps the interval and the enabled flag, and asks the current Clock to start or stop the timer
 * when they change.
 */
#include "platform/Timer.h"

#include <QPointer>

#include "platform/Clock.h"

namespace platform {

Timer::Timer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), m_interval(intervalMs), m_enabled(enabled) {
    reschedule();
}

Timer::~Timer() {
    Clock::current().forgetTimer(this);
}

void Timer::setInterval(int ms) {
    m_interval = ms;
    reschedule();
}

void Timer::setEnabled(bool on) {
    if (on == m_enabled) {
        return;
    }
    m_enabled = on;
    reschedule();
}

void Timer::restart(int ms) {
    m_interval = ms;
    m_enabled = true;
    reschedule();
}

void Timer::reschedule() {
    // An interval of 0 or less stops the timer but leaves m_enabled set, so a later positive
    // interval starts it again.
    if (m_enabled && m_interval > 0) {
        Clock::current().startTimer(this);
    } else {
        Clock::current().stopTimer(this);
    }
}

void Timer::deliverTick() {
    // A tick arriving while a Tick handler still runs is dropped.
    if (m_inTick || !m_enabled) {
        return;
    }
    QPointer<Timer> self(this);
    m_inTick = true;
    emit Tick();
    if (self) {
        m_inTick = false;
    }
}

}  // namespace platform
