#pragma once

// The main of a benchmark program whose cases drive windows: the application runs on the
// offscreen platform, so the figures do not depend on a display, and under the heap policy the
// program starts with.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "OwnProgramFolder.h"
#include "platform/HeapPolicy.h"

int main(int argc, char** argv) {
    platform::setHeapPolicy();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const benchsupport::OwnProgramFolder folder;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
