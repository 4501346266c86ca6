// The program's start-up as a clinician waits for it: from the process's start to a launcher
// that takes a press (shown, its navigator page open, its menu enabled, no handler running),
// on the X server that DISPLAY names (the figures are taken on Xvfb at 1920x1080x24). The
// splash and the launcher's blink take 10.5 s by design; the figure beside the total is what
// the start-up takes beyond them. Each iteration starts the program afresh in one program
// folder (the first run makes its files, as a first start does), with the milestones on the
// way: the splash shown, the launcher first seen shown, the launcher taking presses.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/SingleInstance.h"
#include "platform/EventPumps.h"
#include "platform/Fonts.h"
#include "platform/HeapPolicy.h"
#include "platform/Translations.h"
#include "shell/Form11.h"
#include "shell/Form16.h"
#include "shell/ProgramEnd.h"

namespace {

constexpr char kFigureTo[] = "PEDION_STARTUP_FIGURE_TO";
constexpr double kMandatedMs = 10500;

double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool launcherTakesPresses() {
    if (Forms::Form16_Loaded() || !Forms::Form11_Loaded()) {
        return false;
    }
    Form11& launcher = Forms::Form11();
    return launcher.isVisible() && launcher.Frame1->isEnabled() &&
           launcher.SSPanel13->isVisible() && launcher.SSPanel13->isEnabled() &&
           !platform::pumps::handlerPumping();
}

// The fresh run: the program's own start (as src/app/main.cpp makes it), watched by a timer
// that looks whenever the event loop turns; it ends the process at the launcher's readiness.
int runProgramWatched(int argc, char** argv, const char* figureTo) {
    platform::setHeapPolicy();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::installJapaneseTranslation();
    QApplication::setApplicationName(QStringLiteral("ペディオン"));
    QApplication::setQuitOnLastWindowClosed(false);
    double launcherShown = 0;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (launcherShown == 0 && Forms::Form11_Loaded() && Forms::Form11().isVisible()) {
            launcherShown = nowMs();
        }
        if (!launcherTakesPresses()) {
            return;
        }
        const double ready = nowMs();
        QFile file(QString::fromLocal8Bit(figureTo));
        if (file.open(QIODevice::Append)) {
            file.write(QByteArray::number(launcherShown, 'f', 3) + ' ' +
                       QByteArray::number(ready, 'f', 3));
            file.close();
        }
        _exit(0);
    });
    watch.start();
    Forms::Form16();
    {
        QFile file(QString::fromLocal8Bit(figureTo));
        if (file.open(QIODevice::Append)) {
            file.write(QByteArray::number(nowMs(), 'f', 3) + ' ');
        }
    }
    return shell::runProgram();
}

// Starts this program afresh as the fresh run; returns the milestones in ms from the start.
std::vector<double> startOnce(const QString& figurePath) {
    QFile::remove(figurePath);
    QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    QByteArray variable = QByteArray(kFigureTo) + '=' + figurePath.toLocal8Bit();
    std::vector<char*> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        environment.push_back(*e);
    }
    environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* arguments[] = {program.data(), nullptr};
    const double start = nowMs();
    pid_t child = 0;
    if (posix_spawn(&child, program.constData(), nullptr, nullptr, arguments, environment.data()) !=
        0) {
        return {};
    }
    waitpid(child, nullptr, 0);
    QFile file(figurePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QList<QByteArray> figures = file.readAll().split(' ');
    if (figures.size() != 3) {
        return {};
    }
    std::vector<double> milestones;
    for (const QByteArray& figure : figures) {
        milestones.push_back(figure.toDouble() - start);
    }
    return milestones;
}

void BM_StartupToUsableLauncher(benchmark::State& state) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const QString figurePath = QDir::temp().filePath(
        QStringLiteral("pedion-startup-%1").arg(QCoreApplication::applicationPid()));
    std::vector<double> totals;
    double splash = 0;
    double shown = 0;
    for (auto _ : state) {
        const std::vector<double> milestones = startOnce(figurePath);
        if (milestones.empty()) {
            state.SkipWithError("the fresh run gave no figure");
            break;
        }
        splash += milestones[0];
        shown += milestones[1];
        totals.push_back(milestones[2]);
        state.SetIterationTime(milestones[2] / 1000);
    }
    QFile::remove(figurePath);
    // Each fresh run ends without giving its copy's lock on the folder back.
    QFile::remove(shell::instanceLockPath(folder.path()));
    QDir::setCurrent(previous);
    if (totals.empty()) {
        return;
    }
    std::sort(totals.begin(), totals.end());
    const auto runs = static_cast<double>(totals.size());
    state.counters["splash_shown_ms"] = splash / runs;
    state.counters["launcher_shown_ms"] = shown / runs;
    state.counters["median_ms"] = totals[totals.size() / 2];
    state.counters["min_ms"] = totals.front();
    state.counters["max_ms"] = totals.back();
    state.counters["median_over_mandated_ms"] = totals[totals.size() / 2] - kMandatedMs;
}
BENCHMARK(BM_StartupToUsableLauncher)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (const char* figureTo = std::getenv(kFigureTo)) {
        return runProgramWatched(argc, argv, figureTo);
    }
    xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(probe) == 0;
    xcb_disconnect(probe);
    if (!reachable) {
        std::fputs(
            "no X display: the start-up is measured on an X server, such as "
            "Xvfb :99 -screen 0 1920x1080x24 with DISPLAY=:99\n",
            stderr);
        return 0;
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
