#pragma once

// A window measured as a clinician sees it, on an X server: a change is seen once the widgets it
// touched have repainted, their window's image has gone to the server and the server has drawn
// it. The figures count all three.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace benchsupport {

// One round trip to the X server, as XSync makes it: the server answers a request only after it
// has carried out every request the program sent before it on the same connection, the window
// images that Qt's flushes put there among them.
inline void roundTripToServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The paint events of every widget, counted as the application delivers them.
class PaintCounter : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

inline PaintCounter& paintCounter() {
    static PaintCounter counter;
    return counter;
}

// Runs what a change left pending until a pass paints nothing more, and returns the widgets it
// painted. A widget's repaint is a posted update request: handling it paints the window's dirty
// region into the backing store and flushes that to the server, and the round trip ending each
// pass returns once the server has drawn it. The last, quiet pass adds one look at the queue and
// one round trip to the figure (BM_ShownNothingPending, some 0.03 ms on Xvfb).
inline int paintAndSync() {
    PaintCounter& counter = paintCounter();
    const int before = counter.paints;
    int seen = 0;
    do {
        seen = counter.paints;
        QApplication::processEvents();
        roundTripToServer();
    } while (counter.paints != seen);
    return counter.paints - before;
}

inline bool isExposed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->isExposed();
}

// Waits until `ready` holds, handling events as they come; false when it does not within
// `seconds`.
template <class Ready>
bool waitUntil(Ready&& ready, int seconds = 10) {
    QDeadlineTimer deadline(std::chrono::seconds{seconds});
    while (!ready()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Outside the figures: whatever the server still sends, such as the exposures of what a hidden
// window covered, handled and drawn before the next measure. The exposures come before the round
// trip's answer, but reach the event queue through Qt's reading thread: a short while is given.
inline void settleExposures() {
    roundTripToServer();
    QDeadlineTimer deadline(100);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    paintAndSync();
}

// A window shown, exposed by the server, painted and drawn there (and, when `active`, given the
// focus the window manager would give it); false when the server never exposed it.
inline bool showAndPaint(QWidget& window, bool active) {
    window.show();
    window.raise();
    if (active) {
        window.activateWindow();
    }
    const bool shown =
        waitUntil([&] { return isExposed(window) && (!active || window.isActiveWindow()); });
    paintAndSync();
    return shown;
}

// Outside the figures: the moment a clinician takes to look at a window just shown before the
// first press, with the events meanwhile handled: what a window does in that idle time is done.
inline void lookAtTheWindow() {
    constexpr int kLookMs = 300;
    QDeadlineTimer deadline(kLookMs);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    paintAndSync();
}

// The time of one measured step split in the handler's own call, with whatever it painted while
// pumping events, and the repaint with the round trip that follow it; and the processor time the
// user interface thread spent on the whole step, which a loaded machine disturbs less.
struct ShownStep {
    double handlerMs = 0;
    double paintMs = 0;
    int paints = 0;
    double cpuMs = 0;

    double totalMs() const { return handlerMs + paintMs; }
};

inline double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

template <class Step>
ShownStep measureShown(Step&& step) {
    using Clock = std::chrono::steady_clock;
    const int before = paintCounter().paints;
    const double cpuBefore = threadCpuMs();
    const Clock::time_point start = Clock::now();
    step();
    const Clock::time_point handled = Clock::now();
    paintAndSync();
    const Clock::time_point drawn = Clock::now();
    const auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    return {ms(handled - start), ms(drawn - handled), paintCounter().paints - before,
            threadCpuMs() - cpuBefore};
}

// The steps of a case summed, reported per iteration beside the case's time.
struct ShownTotals {
    double handlerMs = 0;
    double paintMs = 0;
    double paints = 0;
    double cpuMs = 0;

    void add(const ShownStep& step) {
        handlerMs += step.handlerMs;
        paintMs += step.paintMs;
        paints += step.paints;
        cpuMs += step.cpuMs;
    }
    void report(benchmark::State& state) const {
        using benchmark::Counter;
        state.counters["handler_ms"] = Counter(handlerMs, Counter::kAvgIterations);
        state.counters["paint_ms"] = Counter(paintMs, Counter::kAvgIterations);
        state.counters["paints"] = Counter(paints, Counter::kAvgIterations);
        // Steps timed by a case's own clocks carry no processor time.
        if (cpuMs > 0) {
            state.counters["ui_cpu_ms"] = Counter(cpuMs, Counter::kAvgIterations);
        }
    }
};

}  // namespace benchsupport
