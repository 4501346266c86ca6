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

// The 3-6-3 protocol at each sampling interval, and the recovery time when its first recovery
// sample is already back at the reference.
struct FirstRecoveryCase {
    int interval;
    analysis::PhaseLengths lengths;
    const char* text;
};
inline const FirstRecoveryCase kFirstRecoveryCases[] = {
    {1, {180, 360, 180, 0}, "00分01秒"},
    {2, {90, 180, 90, 0}, "00分02秒"},
    {4, {45, 90, 45, 0}, "00分04秒"},
};

}  // namespace analysistest
