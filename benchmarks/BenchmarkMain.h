#pragma once

// The main of a benchmark program without windows, under the heap policy the program starts with.
#include <benchmark/benchmark.h>

#include "OwnProgramFolder.h"
#include "platform/HeapPolicy.h"

int main(int argc, char** argv) {
    platform::setHeapPolicy();
    const benchsupport::OwnProgramFolder folder;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
