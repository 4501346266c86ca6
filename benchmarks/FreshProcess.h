#pragma once

// A first time in a process measured once per process: each iteration runs the measuring case
// in a fresh run of the benchmark program, which hands back its figure through a file. A
// repetition in one process would measure a later time, not the first. The fresh run's own
// start, its windows' making and its writing of the recordings stay outside the figure.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdlib>

#include "ShownWindow.h"
#include "WrittenApart.h"

namespace benchsupport {

inline constexpr char kFigureToVariable[] = "PEDION_BENCHMARK_FIGURE_TO";

// Whether this run is a fresh run measuring one case for another run.
inline bool inFreshRun() {
    return std::getenv(kFigureToVariable) != nullptr;
}

// In the fresh run: hands the measured step to the run that asked for it.
inline void handBack(const ShownStep& step) {
    QFile file(QString::fromLocal8Bit(std::getenv(kFigureToVariable)));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(step.handlerMs, 'g', 9) + ' ' +
                   QByteArray::number(step.paintMs, 'g', 9) + ' ' +
                   QByteArray::number(step.paints) + ' ' + QByteArray::number(step.cpuMs, 'g', 9));
    }
}

// Runs the case `caseName` (registered in fresh runs only, once per run) in a fresh run per
// iteration, with each run's figure as the iteration's time (the case must use manual time).
inline void measureInFreshRuns(benchmark::State& state, const char* caseName) {
    const QString path =
        QDir::temp().filePath(QStringLiteral("pedion-figure-%1").arg(qint64(getpid())));
    ShownTotals totals;
    for (auto _ : state) {
        QFile::remove(path);
        runThisProgram(QByteArray("^") + caseName + '/',
                       QByteArray(kFigureToVariable) + '=' + path.toLocal8Bit());
        QFile file(path);
        const QList<QByteArray> figures =
            file.open(QIODevice::ReadOnly) ? file.readAll().split(' ') : QList<QByteArray>();
        if (figures.size() != 4) {
            state.SkipWithError("the fresh run gave no figure");
            break;
        }
        const ShownStep step{figures[0].toDouble(), figures[1].toDouble(), figures[2].toInt(),
                             figures[3].toDouble()};
        state.SetIterationTime(step.totalMs() / 1000);
        totals.add(step);
    }
    QFile::remove(path);
    totals.report(state);
}

}  // namespace benchsupport
