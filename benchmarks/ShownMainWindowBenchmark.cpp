// The main window's first showing in a process, from the launcher's click on "検査履歴 リスト" to
// the window exposed by the X server, brought to the front, painted and drawn there
// (ShownWindow.h), each in a fresh run of its own (FreshProcess.h) started as the program starts:
// the launcher shown and its start-up run out on the real clock, the navigator's page turned back
// to page 1. handler_ms is the time until the window is exposed and in front, paint_ms the rest.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>

#include "FreshProcess.h"
#include "ScreenClick.h"
#include "ShownBenchmarkMain.h"
#include "ShownWindow.h"
#include "common/ScreenModes.h"
#include "mainwindow/Form2.h"
#include "shell/Form11.h"
#include "store/ParamDefaults.h"
#include "store/ParamFile.h"

namespace {

using benchsupport::ShownStep;

constexpr int kHistoryListItem = 2;
constexpr int kNavigatorBack = 15;

using benchsupport::click;
using benchsupport::mouseAt;

// The launcher as the splash shows it, run to the end of its start-up (the navigator), then on
// page 1, in a program folder whose parameters give the windows' screen mode; nullptr when it
// did not get there.
Form11* launcherOnPageOne(int screenMode) {
    static QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    store::Param_Record parameters = store::defaultParamRecord();
    parameters.Screen_Mode = static_cast<qint16>(screenMode);
    if (!store::writeParamFile(dir.filePath(store::kParamFileName), parameters)) {
        return nullptr;
    }
    Form11& launcher = Forms::Form11();
    launcher.showForm(false);
    const auto onPage = [&](const char* page) {
        return benchsupport::waitUntil(
            [&] { return launcher.Label2->caption() == QLatin1String(page); }, 30);
    };
    if (!onPage("4") || !click(launcher.SSPanel11[kNavigatorBack]) || !onPage("1")) {
        return nullptr;
    }
    benchsupport::paintAndSync();
    return &launcher;
}

// The click and the main window's showing, which holds the click's handler in its modal loop: a
// check run from that loop finds the window exposed and in front, draws what is pending and
// closes the window again, ending the loop.
bool firstShowing(Form11& launcher, ShownStep& step) {
    using Clock = std::chrono::steady_clock;
    QWidget& item = launcher.SSPanel1[kHistoryListItem];
    if (!mouseAt(item, QEvent::MouseMove) || !mouseAt(item, QEvent::MouseButtonPress)) {
        return false;
    }
    const int before = benchsupport::paintCounter().paints;
    bool drawn = false;
    Clock::time_point start;
    Clock::time_point exposed;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!Forms::Form2_Loaded()) {
            return;
        }
        Form2& main = Forms::Form2();
        if (!benchsupport::isExposed(main) || !main.isActiveWindow() ||
            benchsupport::paintCounter().paints == before) {
            return;
        }
        check.stop();
        exposed = Clock::now();
        benchsupport::paintAndSync();
        drawn = true;
        const auto ms = [](Clock::duration d) {
            return std::chrono::duration<double, std::milli>(d).count();
        };
        step = {ms(exposed - start), ms(Clock::now() - exposed),
                benchsupport::paintCounter().paints - before};
        main.hideForm();
    });
    check.start();
    start = Clock::now();
    mouseAt(item, QEvent::MouseButtonRelease);
    return drawn;
}

// Run in a fresh run only, once, for the cases below.
void BM_ShownMainWindowFirstShowing(benchmark::State& state, int screenMode) {
    Form11* launcher = launcherOnPageOne(screenMode);
    if (launcher == nullptr) {
        state.SkipWithError("the launcher did not come to page 1");
        return;
    }
    ShownStep step;
    bool shown = false;
    for (auto _ : state) {
        shown = firstShowing(*launcher, step);
    }
    if (!shown) {
        state.SkipWithError("the main window was not shown");
        return;
    }
    benchsupport::handBack(step);
}
[[maybe_unused]] const bool firstRegistered =
    benchsupport::inFreshRun() &&
    benchmark::RegisterBenchmark("BM_ShownMainWindowFirstShowing", BM_ShownMainWindowFirstShowing,
                                 shell::screen::kStandard)
            ->Iterations(1) != nullptr &&
    benchmark::RegisterBenchmark("BM_ShownMainWindowFirstShowingMaximum",
                                 BM_ShownMainWindowFirstShowing, shell::screen::kMaximum)
            ->Iterations(1) != nullptr;

// The standard screen mode, as a fresh program folder has it.
void BM_ShownMainWindowFirstShowingInFreshProcess(benchmark::State& state) {
    benchsupport::measureInFreshRuns(state, "BM_ShownMainWindowFirstShowing");
}
BENCHMARK(BM_ShownMainWindowFirstShowingInFreshProcess)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The maximum screen mode, in which the window's controls are scaled to the screen.
void BM_ShownMainWindowFirstShowingMaximumInFreshProcess(benchmark::State& state) {
    benchsupport::measureInFreshRuns(state, "BM_ShownMainWindowFirstShowingMaximum");
}
BENCHMARK(BM_ShownMainWindowFirstShowingMaximumInFreshProcess)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
