#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphs/PastMarkerPass.h"
#include "platform/Dora.h"

namespace {

using graphs::PastMarkerKind;

// A compared test of `n` samples every `interval` s, with breaks of `breakLength` marked samples
// starting every `breakEvery` samples from sample 20.
struct PastMarkFixture {
    std::vector<int> spo2, pulse, marked;
    std::vector<QString> time;

    PastMarkFixture(int n, int interval, int breakEvery, int breakLength)
        : spo2(n + 5, 0), pulse(n + 5, 0), marked(n + 5, 0), time(n + 5) {
        for (int i = 0; i < n; ++i) {
            spo2[i] = 95;
            pulse[i] = 80;
            const bool inBreak = i >= 20 && (i - 20) % breakEvery < breakLength;
            marked[i] = inBreak ? 355 : 95;
            time[i] = platform::dora::Num2Time(36000 + i * interval);
        }
    }
    graphs::PastMarkerPass pass(int samples, int interval, int walkStop = 0, int spo2Rec = 0,
                                int pulseRec = 0) const {
        return graphs::pastMarkerPass({.times = time,
                                       .spo2 = spo2,
                                       .pulse = pulse,
                                       .marked = marked,
                                       .samples = samples,
                                       .interval = interval,
                                       .walkStopSample = walkStop,
                                       .spo2RecoveryIndex = spo2Rec,
                                       .pulseRecoveryIndex = pulseRec});
    }
};

std::vector<double> pastHatchXs(const graphs::PastMarkerPass& pass) {
    std::vector<double> xs;
    for (const graphs::PastMarker& m : pass.markers) {
        if (m.kind == PastMarkerKind::Hatch) {
            xs.push_back(m.x);
        }
    }
    return xs;
}

// 720 samples at 1 s (d = 180, ratio 4), breaks of 10 marked samples every 100: lines on the
// 1st, 5th, 9th, ... marked sample counted over the whole walk.
TEST(PastMarkerPass, HatchLinesOnEveryFourthMarkedSample) {
    const PastMarkFixture past(720, 1, 100, 10);
    const std::vector<double> xs = pastHatchXs(past.pass(720, 1));
    // Marked samples 20..29, 120..129, 220..229, ...: the 13th is the second break's third.
    ASSERT_GE(xs.size(), 6u);
    EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 6),
              (std::vector<double>{20, 24, 28, 122, 126, 220}));
    EXPECT_EQ(xs.size(), 70u / 4 + 1);
}

// 180 samples at 4 s (d = 400, ratio 0.45): every marked sample gets a line.
TEST(PastMarkerPass, ASmallRatioHatchesEveryMarkedSample) {
    const PastMarkFixture past(180, 4, 100, 10);
    EXPECT_EQ(pastHatchXs(past.pass(180, 4)).size(), 20u);
}

// The walk stop and both recovery lines are drawn whatever the shown test's settings say; a
// test with none of them gets only its hatch lines.
TEST(PastMarkerPass, WalkStopAndRecoveryLines) {
    const PastMarkFixture past(300, 1, 1000, 1);
    const graphs::PastMarkerPass marked = past.pass(300, 1, 250, 200, 210);
    std::vector<std::pair<PastMarkerKind, double>> lines;
    for (const graphs::PastMarker& m : marked.markers) {
        if (m.kind != PastMarkerKind::Hatch) {
            lines.emplace_back(m.kind, m.x);
        }
    }
    EXPECT_EQ(lines,
              (std::vector<std::pair<PastMarkerKind, double>>{{PastMarkerKind::Spo2Recovery, 200},
                                                              {PastMarkerKind::PulseRecovery, 210},
                                                              {PastMarkerKind::WalkStop, 250}}));
    const graphs::PastMarkerPass bare = past.pass(300, 1);
    ASSERT_EQ(bare.markers.size(), 1u);
    EXPECT_EQ(bare.markers[0].kind, PastMarkerKind::Hatch);
}

}  // namespace
