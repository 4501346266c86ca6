#pragma once

#include <QObject>

class QTimer;

namespace platform {

// A window timer: Interval in ms and Enabled. Setting Enabled false then true restarts it, an
// interval changed inside a tick applies from the next tick on, and a tick never re-enters its
// own handler. Interval 0 means no ticks.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 0, bool enabled = false);
    ~Timer() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    // Enabled false then true, with an interval: the usual way to (re)start a one-shot.
    void restart(int ms);

signals:
    void Tick();

private:
    friend class RealClock;
    friend class VirtualClock;
    void reschedule();
    void deliverTick();

    int m_interval = 0;
    bool m_enabled = false;
    bool m_inTick = false;
    QTimer* m_qtimer = nullptr;
};

}  // namespace platform
