// The waits a clinician meets at the launcher: each window that an item of menu page 1 opens,
// from the click on the item to the window exposed by the X server, in front, painted and drawn
// there (ShownWindow.h), in one process started as the program starts (the launcher shown and
// its start-up run out on the real clock). The first iteration is the window's first opening
// in the process, the second its opening again; each window is closed in between and the
// launcher's activation (its adapter reset) has run out before the next click.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>

#include "ScreenClick.h"
#include "ShownBenchmarkMain.h"
#include "ShownWindow.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "live/form5.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form9.h"
#include "platform/EventPumps.h"
#include "settings/Form10.h"
#include "shell/Form11.h"

namespace {

using benchsupport::ShownStep;

constexpr int kNavigatorBack = 15;

using benchsupport::click;
using benchsupport::mouseAt;

// The launcher at rest on page 1: its start-up or its last activation run out.
bool launcherAtRest(Form11& launcher) {
    return benchsupport::waitUntil(
        [&] {
            return launcher.isActiveWindow() && launcher.Label2->caption() == QLatin1String("1") &&
                   launcher.mousePointer() == platform::Form::DefaultPointer &&
                   !platform::pumps::handlerPumping();
        },
        30);
}

Form11* launcherOnPageOne() {
    static QTemporaryDir dir;
    static Form11* ready = nullptr;
    if (ready != nullptr) {
        return ready;
    }
    QDir::setCurrent(dir.path());
    Form11& launcher = Forms::Form11();
    launcher.showForm(false);
    if (!benchsupport::waitUntil([&] { return launcher.Label2->caption() == QLatin1String("4"); },
                                 30) ||
        !click(launcher.SSPanel11[kNavigatorBack]) || !launcherAtRest(launcher)) {
        return nullptr;
    }
    benchsupport::settleExposures();
    ready = &launcher;
    return ready;
}

// Closes every window shown over the launcher while it runs, the innermost modal one first, as
// its own close would; each hide ends that window's modal loop.
class Closer {
public:
    explicit Closer(Form11& launcher) : m_launcher(launcher) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { closeOne(); });
    }
    void start() { m_timer.start(); }
    // Waits until nothing is shown over the launcher and the launcher is at rest.
    bool finish() {
        start();
        const bool closed = benchsupport::waitUntil([this] { return !anyShown(); });
        m_timer.stop();
        // The focus goes back to the launcher, as a window manager gives it back.
        m_launcher.activateWindow();
        return closed && launcherAtRest(m_launcher);
    }

private:
    bool isOver(QWidget* window) const {
        return window != &m_launcher && qobject_cast<platform::Form*>(window) != nullptr &&
               window->isVisible();
    }
    bool anyShown() const {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [this](QWidget* w) { return isOver(w); });
    }
    void closeOne() {
        QWidget* modal = QApplication::activeModalWidget();
        // A message box the opening raised is closed as its default answer.
        if (modal != nullptr && qobject_cast<platform::Form*>(modal) == nullptr) {
            modal->close();
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (isOver(window) && (modal == nullptr || modal == window)) {
                static_cast<platform::Form*>(window)->hideForm();
                return;
            }
        }
    }

    Form11& m_launcher;
    QTimer m_timer;
};

// The click on the item, then a check from inside the modal loops it runs: once the window
// is exposed, in front and painted, what is pending is drawn and the time taken.
bool openFromItem(Form11& launcher, int item, const std::function<QWidget*()>& window,
                  ShownStep& step) {
    using Clock = std::chrono::steady_clock;
    QWidget& button = launcher.SSPanel1[item];
    if (!mouseAt(button, QEvent::MouseMove) || !mouseAt(button, QEvent::MouseButtonPress)) {
        return false;
    }
    const int before = benchsupport::paintCounter().paints;
    bool drawn = false;
    Clock::time_point start;
    Closer closer(launcher);
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (Clock::now() - start > std::chrono::seconds(15)) {
            check.stop();
            closer.start();
            return;
        }
        QWidget* shown = window();
        if (shown == nullptr || !benchsupport::isExposed(*shown) || !shown->isActiveWindow() ||
            benchsupport::paintCounter().paints == before || platform::pumps::handlerPumping()) {
            return;
        }
        const Clock::time_point exposed = Clock::now();
        benchsupport::paintAndSync();
        drawn = true;
        const auto ms = [](Clock::duration d) {
            return std::chrono::duration<double, std::milli>(d).count();
        };
        step = {ms(exposed - start), ms(Clock::now() - exposed),
                benchsupport::paintCounter().paints - before};
        check.stop();
        closer.start();
    });
    check.start();
    start = Clock::now();
    mouseAt(button, QEvent::MouseButtonRelease);
    check.stop();
    const bool closed = closer.finish();
    benchsupport::settleExposures();
    return drawn && closed;
}

template <class Window>
std::function<QWidget*()> loadedWindow(bool (*loaded)(), Window& (*get)()) {
    return [loaded, get]() -> QWidget* { return loaded() ? &get() : nullptr; };
}

void BM_ShownLauncherEntry(benchmark::State& state, int item, std::function<QWidget*()> window) {
    Form11* launcher = launcherOnPageOne();
    if (launcher == nullptr) {
        state.SkipWithError("the launcher did not come to page 1");
        return;
    }
    std::vector<double> totals;
    benchsupport::ShownTotals sums;
    for (auto _ : state) {
        ShownStep step;
        if (!openFromItem(*launcher, item, window, step)) {
            state.SkipWithError("the window was not shown");
            return;
        }
        state.SetIterationTime(step.totalMs() / 1000);
        totals.push_back(step.totalMs());
        sums.add(step);
    }
    sums.report(state);
    state.counters["first_ms"] = totals.front();
    state.counters["again_ms"] = totals.back();
}

void registerEntries() {
    struct Entry {
        const char* name;
        int item;
        std::function<QWidget*()> window;
    };
    const Entry entries[] = {
        {"Registration/Form9", 0, loadedWindow(&Forms::Form9_Loaded, &Forms::Form9)},
        {"HistoryList/Form2", 2, loadedWindow(&Forms::Form2_Loaded, &Forms::Form2)},
        {"Download/Form12", 3, loadedWindow(&Forms::Form12_Loaded, &Forms::Form12)},
        {"OximeterRegistry/Form1", 5, loadedWindow(&Forms::Form1_Loaded, &Forms::Form1)},
        {"Parameters/Form10", 6, loadedWindow(&Forms::Form10_Loaded, &Forms::Form10)},
        {"LongRecording/Form22", 10, loadedWindow(&Forms::Form22_Loaded, &Forms::Form22)},
        {"RtCapture/form5", 11, loadedWindow(&Forms::form5_Loaded, &Forms::form5)},
    };
    for (const Entry& entry : entries) {
        benchmark::RegisterBenchmark((std::string("BM_ShownLauncherEntry/") + entry.name).c_str(),
                                     BM_ShownLauncherEntry, entry.item, entry.window)
            ->UseManualTime()
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
    }
}
[[maybe_unused]] const bool registered = (registerEntries(), true);

}  // namespace
