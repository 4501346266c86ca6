#pragma once

#include <vector>

#include "analysis/PhaseWindows.h"

namespace analysistest {

// A recording at a steady SpO2 and pulse rate, with single samples set by the test.
struct SampleRecording {
    std::vector<int> spo2;
    std::vector<int> pulse;

    explicit SampleRecording(int samples, int steadySpo2 = 97, int steadyPulse = 70)
        : spo2(samples, steadySpo2), pulse(samples, steadyPulse) {}
    void set(qint32 index, int s, int p) {
        spo2[index] = s;
        pulse[index] = p;
    }
    analysis::SampleSeries series() const { return {spo2, pulse}; }
};

}  // namespace analysistest
