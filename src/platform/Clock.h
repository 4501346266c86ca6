#pragma once

#include <QDateTime>
#include <memory>

namespace platform {

class Timer;

// The one source of "now" and the scheduler behind every Timer. The real clock follows the
// system time and QTimer; the virtual clock lets tests run minutes or hours of timer ticks at
// once and cross midnight at will.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
    QTime timeOfDay() const { return now().time(); }
    // Whole seconds since midnight.
    int secondsOfDay() const;
    // Seconds since midnight with the fraction of the current second.
    double secondsOfDayExact() const;
    // Milliseconds on a steady count that never steps back, across midnight and clock changes
    // alike: the measure of durations.
    virtual qint64 monotonicMs() const = 0;
    int monotonicSec() const { return int(monotonicMs() / 1000); }

    // Lets pending events run once. On the virtual clock it also moves time on to the next
    // due timer, so a loop waiting for a timer always ends.
    virtual void doEvents() = 0;
    // The same inside a piece of work that goes on at once, such as a drawing: on the real clock
    // without the pause that keeps a wait loop from taking a whole core.
    virtual void yieldEvents() { doEvents(); }

    static Clock& current();
    // Installs a clock for the whole program (tests); nullptr restores the real clock.
    static void install(std::unique_ptr<Clock> clock);

protected:
    friend class Timer;
    virtual void startTimer(Timer* timer) = 0;
    virtual void stopTimer(Timer* timer) = 0;
    virtual void forgetTimer(Timer* timer) = 0;
};

class RealClock : public Clock {
public:
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    void doEvents() override;
    void yieldEvents() override;

protected:
    void startTimer(Timer* timer) override;
    void stopTimer(Timer* timer) override;
    void forgetTimer(Timer*) override {}
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(const QDateTime& start);
    ~VirtualClock() override;

    QDateTime now() const override;
    // Counts on from the time of day of the start; setNow moves the time of day, not this.
    qint64 monotonicMs() const override { return m_monotonicBase + m_elapsed; }
    void doEvents() override;

    void setNow(const QDateTime& when);
    // Moves time on by ms, firing every timer that falls due on the way, in order of due time.
    void advance(qint64 ms);
    // Moves time to the next due timer and fires it; false when no timer runs.
    bool advanceToNextDue();
    // Whether doEvents() moves time on (true by default).
    void setAdvanceOnDoEvents(bool on) { m_advanceOnDoEvents = on; }

protected:
    void startTimer(Timer* timer) override;
    void stopTimer(Timer* timer) override;
    void forgetTimer(Timer* timer) override;

private:
    struct Entry {
        Timer* timer;
        qint64 due;
        quint64 order;
    };
    Entry* nextDue();
    void fire(Entry entry);

    QDateTime m_start;
    qint64 m_monotonicBase = 0;
    qint64 m_elapsed = 0;
    quint64 m_order = 0;
    bool m_advanceOnDoEvents = true;
    std::vector<Entry> m_entries;
};

// Shorthands for program code.
inline Clock& clock() {
    return Clock::current();
}
// The time of day as "hh:mm:ss".
QString clockText();
void DoEvents();
void YieldEvents();

}  // namespace platform
