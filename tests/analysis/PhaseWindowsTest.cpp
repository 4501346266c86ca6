#include <gtest/gtest.h>

#include "SampleRecording.h"

#include <array>
#include <vector>

#include "analysis/PhaseWindows.h"

using namespace analysis;

namespace {

using PhaseRecording = analysistest::SampleRecording;

PhaseLengths threeSixThree() {
    return {180, 360, 180, 0};
}

}  // namespace

TEST(PhaseWindows, LengthsFollowTheMinutesAndTheInterval) {
    const struct {
        QString pre, walk;
        int interval, shortfall, post;
        qint32 span, window;
        PhaseLengths expected;
    } cases[] = {
        {"3", "6", 1, 0, 180, 0, 0, {180, 360, 180, 0}},
        {"3", "6", 2, 0, 90, 0, 0, {90, 180, 90, 0}},
        {"3", "6", 4, 0, 45, 0, 0, {45, 90, 45, 0}},
        {"3", "6", 1, 30, 180, 0, 720, {150, 360, 180, 720}},
        {"3", "6", 1, 0, 180, 720, 720, {180, 360, 180, 1440}},
        {"3", "6", 1, 0, 180, -900, 720, {180, 360, 180, 0}},
        // A minutes text that is no number keeps the fallback of its interval.
        {"x", "6", 1, 10, 180, 0, 0, {170, 360, 180, 0}},
        {"3", "", 2, 0, 90, 0, 0, {90, 180, 90, 0}},
        {"03:00", "06:00", 4, 5, 45, 0, 0, {40, 90, 45, 0}},
        {"x", "6", 3, 0, 60, 0, 0, {0, 0, 60, 0}},
        {"3", "6", 0, 0, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto got =
            phaseLengths({c.pre, c.walk, c.interval, c.shortfall, c.post, c.span, c.window});
        EXPECT_EQ(got.rest, c.expected.rest) << c.pre.toStdString() << " " << c.interval;
        EXPECT_EQ(got.walk, c.expected.walk) << c.pre.toStdString() << " " << c.interval;
        EXPECT_EQ(got.recovery, c.expected.recovery) << c.interval;
        EXPECT_EQ(got.extension, c.expected.extension) << c.span << " " << c.window;
    }
}

TEST(PhaseWindows, ReadingsAreSpo2From20To100) {
    const struct {
        int spo2;
        bool valid;
    } cases[] = {{19, false}, {20, true},   {100, true}, {101, false},
                 {0, false},  {254, false}, {255, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isValidSample(c.spo2), c.valid) << c.spo2;
    }
}

TEST(PhaseWindows, EachPhaseTakesItsOwnSamples) {
    PhaseRecording rec(1000);
    const qint32 f = 10;
    rec.set(f, 90, 60);          // first rest sample
    rec.set(f + 180, 99, 110);   // walk start: still rest
    rec.set(f + 181, 88, 120);   // first walk sample
    rec.set(f + 540, 86, 130);   // last walk sample
    rec.set(f + 541, 85, 50);    // first recovery sample
    rec.set(f + 720, 100, 140);  // last recovery sample
    rec.set(f - 1, 21, 200);     // before the range
    rec.set(f + 721, 22, 210);   // after it
    const auto s = phaseStatistics(rec.series(), f, threeSixThree(), 1);

    EXPECT_EQ(s.restSamples, 181);
    EXPECT_EQ(s.walkSamples, 360);
    EXPECT_EQ(s.recoverySamples, 180);
    EXPECT_EQ(s.restValid, 181);
    EXPECT_EQ(s.restSpo2Sum, 179 * 97 + 90 + 99);
    EXPECT_EQ(s.restPulseSum, 179 * 70 + 60 + 110);

    EXPECT_EQ(s.rest.spo2Min, 90);
    EXPECT_EQ(s.rest.spo2MinTime, "00:03:00");
    EXPECT_EQ(s.rest.spo2Max, 99);
    EXPECT_EQ(s.rest.spo2MaxTime, "00:00:00");
    EXPECT_EQ(s.rest.pulseMin, 60);
    EXPECT_EQ(s.rest.pulseMax, 110);

    EXPECT_EQ(s.walk.spo2Min, 86);
    EXPECT_EQ(s.walk.spo2MinTime, "00:06:00");
    EXPECT_EQ(s.walk.pulseMax, 130);
    EXPECT_EQ(s.walk.pulseMaxTime, "00:06:00");
    EXPECT_EQ(s.walk.spo2Max, 97);
    EXPECT_EQ(s.walk.spo2MaxTime, "00:00:02");

    EXPECT_EQ(s.recovery.spo2Min, 85);
    EXPECT_EQ(s.recovery.spo2MinTime, "00:00:01");
    EXPECT_EQ(s.recovery.spo2Max, 100);
    EXPECT_EQ(s.recovery.spo2MaxTime, "00:03:00");
    EXPECT_EQ(s.recovery.pulseMin, 50);
    EXPECT_EQ(s.recovery.pulseMax, 140);

    EXPECT_EQ(s.whole.spo2Min, 85);
    EXPECT_EQ(s.whole.spo2Max, 100);
    EXPECT_EQ(s.whole.pulseMin, 50);
    EXPECT_EQ(s.whole.pulseMax, 140);
}

TEST(PhaseWindows, TheEarliestOfEqualExtremesKeepsItsTime) {
    PhaseRecording rec(800);
    rec.set(180 + 100, 88, 70);
    rec.set(180 + 200, 88, 70);
    const auto s = phaseStatistics(rec.series(), 0, threeSixThree(), 1);
    EXPECT_EQ(s.walk.spo2Min, 88);
    EXPECT_EQ(s.walk.spo2MinTime, "00:01:40");
}

TEST(PhaseWindows, SamplesWithoutAReadingAdvanceTheCountOnly) {
    PhaseRecording rec(800);
    rec.set(181, 101, 200);  // first walk sample
    rec.set(182, 19, 10);
    rec.set(183, 96, 255);  // an SpO2 reading without a pulse rate
    rec.set(184, 97, 120);
    const auto s = phaseStatistics(rec.series(), 0, threeSixThree(), 2);
    EXPECT_EQ(s.walk.spo2Min, 96);
    EXPECT_EQ(s.walk.spo2MinTime, "00:00:06");
    EXPECT_EQ(s.walk.pulseMax, 120);
    EXPECT_EQ(s.walk.pulseMaxTime, "00:00:08");
    EXPECT_EQ(s.walk.pulseMin, 70);
    EXPECT_EQ(s.walk.pulseMinTime, "00:00:10");
}

// A pulse code beside an SpO2 reading is no rate: no phase's extremes, nor the rest's pulse sum,
// take it, while its SpO2 counts.
TEST(PhaseWindows, NoPulseCodeIsTakenAsARate) {
    for (const int code : {0, 254, 255, 450, -1, 331}) {
        SCOPED_TRACE(code);
        PhaseRecording rec(800);
        rec.set(10, 95, code);   // rest
        rec.set(200, 93, 120);   // walk, its highest rate
        rec.set(201, 92, code);  // walk
        rec.set(600, 96, code);  // recovery
        rec.set(601, 96, 65);    // recovery, its lowest rate
        const auto s = phaseStatistics(rec.series(), 0, threeSixThree(), 1);
        EXPECT_EQ((std::array{s.rest.pulseMax, s.rest.pulseMin}), (std::array{70, 70}));
        EXPECT_EQ((std::array{s.walk.pulseMax, s.walk.pulseMin}), (std::array{120, 70}));
        EXPECT_EQ((std::array{s.recovery.pulseMax, s.recovery.pulseMin}), (std::array{70, 65}));
        EXPECT_EQ((std::array{s.whole.pulseMax, s.whole.pulseMin}), (std::array{120, 65}));
        EXPECT_EQ(s.walk.spo2Min, 92);
        EXPECT_EQ(s.rest.spo2Max, 97);
        EXPECT_EQ(s.rest.spo2Min, 95);
        // 181 rest readings, 180 of them with a rate of 70.
        EXPECT_EQ(s.restValid, 181);
        EXPECT_EQ(s.restPulseValid, 180);
        EXPECT_EQ(s.restPulseSum, 180 * 70);
    }
}

TEST(PhaseWindows, APhaseWithoutReadingsKeepsItsStartingValues) {
    PhaseRecording rec(800);
    for (int i = 0; i <= 540; ++i) {
        rec.set(i, 254, 254);
    }
    const auto s = phaseStatistics(rec.series(), 0, threeSixThree(), 1);
    EXPECT_EQ(s.restValid, 0);
    EXPECT_EQ(s.restSamples, 181);
    for (const auto* e : {&s.rest, &s.walk}) {
        EXPECT_EQ(e->spo2Max, 0);
        EXPECT_EQ(e->spo2Min, 100);
        EXPECT_EQ(e->pulseMax, 0);
        EXPECT_EQ(e->pulseMin, 330);
    }
    // Rest times lie one interval before the first rest sample; walk times stay empty.
    EXPECT_EQ(s.rest.spo2MinTime, "00:03:01");
    EXPECT_EQ(s.rest.pulseMaxTime, "00:03:01");
    EXPECT_TRUE(s.walk.spo2MinTime.isEmpty());
    EXPECT_TRUE(s.walk.pulseMaxTime.isEmpty());
}

// A cut window whose range runs on by the window's samples, past the recording's end: the
// recovery column keeps the protocol's 180 samples (661 to 840); the 80 at sample 1199 counts
// for the whole range only.
TEST(PhaseWindows, TheExtensionRunsPastTheRecording) {
    PhaseRecording rec(1200);
    rec.set(1199, 80, 70);
    rec.set(700, 90, 70);
    const PhaseLengths lengths{180, 360, 180, 720};
    const auto s = phaseStatistics(rec.series(), 120, lengths, 1);
    EXPECT_EQ(lengths.last(120), 1560);
    EXPECT_EQ(s.recoverySamples, 180);
    EXPECT_EQ(s.recovery.spo2Min, 90);
    EXPECT_EQ(s.recovery.spo2MinTime, "00:00:40");
    EXPECT_EQ(s.whole.spo2Min, 80);
}

TEST(PhaseWindows, PositionsPastSample32767AreCounted) {
    PhaseRecording rec(42000);
    const qint32 f = 40000;
    rec.set(f + 600, 84, 150);
    const auto s = phaseStatistics(rec.series(), f, threeSixThree(), 1);
    EXPECT_EQ(s.walkSamples, 360);
    EXPECT_EQ(s.recoverySamples, 180);
    EXPECT_EQ(s.recovery.spo2Min, 84);
    EXPECT_EQ(s.recovery.spo2MinTime, "00:01:00");
}

// A recording growing sample by sample through rest, walk, recovery and on, read at every count
// with the statistics of the samples read before kept: the same as reading it whole each time,
// also while the settled samples lag behind the range and when the phases change.
TEST(PhaseWindows, AGrowingSeriesReadOnceGivesTheWholeReadingAtEveryCount) {
    const qint32 f = 5;
    const PhaseLengths lengths{20, 30, 15, 0, 10};
    for (const qint32 lag : {0, 3}) {
        SCOPED_TRACE(lag);
        PhaseRecording rec(120);
        PhaseScan scan;
        for (qint32 n = 1; n <= 110; ++n) {
            const qint32 i = n - 1;
            rec.set(i, i % 17 == 0 ? 255 : 80 + (i * 7) % 21, 50 + (i * 11) % 90);
            const qint32 last = i;
            const PhaseStatistics kept =
                phaseStatistics(rec.series(), f, lengths, 2, last, n - lag, scan);
            ASSERT_EQ(kept, phaseStatistics(rec.series(), f, lengths, 2, last)) << n;
        }
        const PhaseLengths longer{25, 30, 15, 0, 10};
        EXPECT_EQ(phaseStatistics(rec.series(), f, longer, 2, 109, 110, scan),
                  phaseStatistics(rec.series(), f, longer, 2, 109));
        EXPECT_EQ(phaseStatistics(rec.series(), f + 1, longer, 2, 109, 110, scan),
                  phaseStatistics(rec.series(), f + 1, longer, 2, 109));
        // Another recording in the same place is read anew.
        rec.set(f + 1, 99, 99);
        EXPECT_EQ(phaseStatistics(rec.series(), f + 1, longer, 2, 109, 110, scan),
                  phaseStatistics(rec.series(), f + 1, longer, 2, 109));
    }
}
