/*
 * Supplies the program's time, event pumping and timer ticks through one installed clock, by
 * default the real one. RealClock asks the system and backs each started Timer with a QTimer.
 * VirtualClock moves only when told to: it keeps a list of due entries, and advance or doEvents
 * takes the earliest, brings the elapsed time up to it and delivers the tick.
 */
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "platform/EventPumps.h"
#include "platform/Timer.h"

namespace platform {

namespace {
std::unique_ptr<Clock>& installed() {
    static std::unique_ptr<Clock> clock = std::make_unique<RealClock>();
    return clock;
}
}  // namespace

Clock& Clock::current() {
    return *installed();
}

void Clock::install(std::unique_ptr<Clock> clock) {
    // Null brings the real clock back. The previous clock is destroyed, so a reference kept from
    // current() dangles.
    installed() = clock ? std::move(clock) : std::make_unique<RealClock>();
}

int Clock::secondsOfDay() const {
    // Whole seconds: 900 ms past noon gives 43200 here and 43200.9 in secondsOfDayExact.
    return now().time().msecsSinceStartOfDay() / 1000;
}

double Clock::secondsOfDayExact() const {
    return now().time().msecsSinceStartOfDay() / 1000.0;
}

void DoEvents() {
    const pumps::HandlerPump pump;
    Clock::current().doEvents();
}

void YieldEvents() {
    if (pumps::holdYield()) {
        return;
    }
    const pumps::HandlerPump pump;
    Clock::current().yieldEvents();
}

// ---- real clock

QDateTime RealClock::now() const {
    return QDateTime::currentDateTime();
}

qint64 RealClock::monotonicMs() const {
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

void RealClock::doEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Wait loops call this back to back; a short yield keeps them from eating a whole core.
    QThread::usleep(200);
}

void RealClock::yieldEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void RealClock::startTimer(Timer* timer) {
    // The QTimer is made and connected once, on the first start; connecting at every start would
    // deliver each tick several times over.
    if (!timer->m_qtimer) {
        timer->m_qtimer = new QTimer(timer);
        // A coarse timer may fire up to a twentieth of its interval early or late: the splash's
        // five seconds would be anything from 4.75 to 5.25.
        timer->m_qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer->m_qtimer, &QTimer::timeout, timer,
                         [timer] { timer->deliverTick(); });
    }
    timer->m_qtimer->start(timer->m_interval);
}

void RealClock::stopTimer(Timer* timer) {
    if (timer->m_qtimer) {
        timer->m_qtimer->stop();
    }
}

// ---- virtual clock

VirtualClock::VirtualClock(const QDateTime& start)
    : m_start(start), m_monotonicBase(start.time().msecsSinceStartOfDay()) {}

VirtualClock::~VirtualClock() = default;

QDateTime VirtualClock::now() const {
    return m_start.addMSecs(m_elapsed);
}

void VirtualClock::setNow(const QDateTime& when) {
    m_start = when;
    // Due times are on the scale of m_elapsed, which returns to zero. With 5000 elapsed, an entry
    // due at 7000 becomes 2000, still 2000 ms away, and m_monotonicBase takes up the 5000.
    for (Entry& e : m_entries) {
        e.due -= m_elapsed;
    }
    m_monotonicBase += m_elapsed;
    m_elapsed = 0;
}

void VirtualClock::doEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (m_advanceOnDoEvents) {
        advanceToNextDue();
    }
}

VirtualClock::Entry* VirtualClock::nextDue() {
    auto it =
        std::min_element(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
    return it == m_entries.end() ? nullptr : &*it;
}

// Takes a copy, since the entry handed in lives in the list that is erased from here.
void VirtualClock::fire(Entry entry) {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& e) { return e.timer == entry.timer; }),
                    m_entries.end());
    m_elapsed = std::max(m_elapsed, entry.due);
    // The tick may delete its timer; the QPointer then turns null.
    QPointer<Timer> timer(entry.timer);
    // A timer whose tick is still running, as when its handler pumps events, skips this delivery
    // but can still be scheduled again.
    if (!timer->m_inTick) {
        timer->deliverTick();
    }
    if (!timer) {
        return;
    }
    // A startTimer inside the tick has already queued an entry; a second one would double the
    // ticks.
    const bool rescheduledInTick = std::any_of(m_entries.begin(), m_entries.end(),
                                               [&](const Entry& e) { return e.timer == timer; });
    if (timer->m_enabled && timer->m_interval > 0 && !rescheduledInTick) {
        // Counted from the due time, not from m_elapsed, so a late tick causes no drift: due at
        // 100 with an interval of 100 gives 200, even when fired at 130.
        m_entries.push_back({timer, entry.due + timer->m_interval, ++m_order});
    }
}

void VirtualClock::advance(qint64 ms) {
    const qint64 target = m_elapsed + ms;
    // With a 100 ms timer started at 0, advance(250) fires at 100 and 200 and ends at 250.
    while (Entry* next = nextDue()) {
        if (next->due > target) {
            break;
        }
        fire(*next);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    m_elapsed = std::max(m_elapsed, target);
}

bool VirtualClock::advanceToNextDue() {
    Entry* next = nextDue();
    if (!next) {
        return false;
    }
    fire(*next);
    return true;
}

void VirtualClock::startTimer(Timer* timer) {
    forgetTimer(timer);
    m_entries.push_back({timer, m_elapsed + timer->m_interval, ++m_order});
}

void VirtualClock::stopTimer(Timer* timer) {
    forgetTimer(timer);
}

void VirtualClock::forgetTimer(Timer* timer) {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& e) { return e.timer == timer; }),
                    m_entries.end());
}

QString clockText() {
    return clock().timeOfDay().toString(QStringLiteral("hh:mm:ss"));
}

}  // namespace platform
