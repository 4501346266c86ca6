#include <gtest/gtest.h>

#include "live/LiveExtremes.h"

namespace {

struct ExtremesCase {
    const char* name;
    std::vector<int> spo2;
    std::vector<int> pulse;
    live::Extremes expected;
};

TEST(WindowExtremes, ValidSamplesOnly) {
    const ExtremesCase cases[] = {
        {"missing sample passed over", {96, 255, 91}, {80, 255, 110}, {96, 91, 110, 80}},
        {"nothing valid keeps the start values",
         {255, 255, 254},
         {255, 255, 254},
         {0, 100, 0, 330}},
        {"SpO2 20 and 100 count, 19 and 101 do not",
         {19, 20, 100, 101},
         {50, 60, 70, 80},
         {100, 20, 70, 60}},
        // A missing pulse rate beside a valid SpO2 must not become the highest pulse rate.
        {"missing pulse rate is no maximum", {95, 96}, {255, 100}, {96, 95, 100, 100}},
        {"pulse 254 is no minimum either", {95, 96}, {90, 254}, {96, 95, 90, 90}},
        {"samples not received hold 0", {97, 0, 0}, {70, 0, 0}, {97, 97, 70, 70}},
    };
    for (const ExtremesCase& c : cases) {
        const live::ExtremesResult result =
            live::windowExtremes(c.spo2, c.pulse, 0, static_cast<int>(c.spo2.size()) - 1);
        EXPECT_TRUE(result.complete) << c.name;
        EXPECT_EQ(result.extremes.spo2Max, c.expected.spo2Max) << c.name;
        EXPECT_EQ(result.extremes.spo2Min, c.expected.spo2Min) << c.name;
        EXPECT_EQ(result.extremes.pulseMax, c.expected.pulseMax) << c.name;
        EXPECT_EQ(result.extremes.pulseMin, c.expected.pulseMin) << c.name;
    }
}

TEST(WindowExtremes, WindowFromItsFirstSampleBothEndsIncluded) {
    const std::vector<int> spo2 = {80, 97, 93, 85};
    const std::vector<int> pulse = {140, 70, 90, 150};
    const live::ExtremesResult result = live::windowExtremes(spo2, pulse, 1, 1);
    EXPECT_EQ(result.extremes.spo2Max, 97);
    EXPECT_EQ(result.extremes.spo2Min, 93);
    EXPECT_EQ(result.extremes.pulseMax, 90);
    EXPECT_EQ(result.extremes.pulseMin, 70);
    // A window reaching past the series is reported incomplete.
    EXPECT_FALSE(live::windowExtremes(spo2, pulse, 2, 5).complete);
}

// A series received sample by sample, its settled samples read once: the extremes of a window
// of fixed size and of one that grows with the series are those of reading it whole.
TEST(WindowExtremes, ReadingOnlyTheNewSamplesGivesTheWholeWindowsExtremes) {
    for (const bool growing : {false, true}) {
        SCOPED_TRACE(growing);
        std::vector<int> spo2(80, 0);
        std::vector<int> pulse(80, 0);
        live::ExtremesScan scan;
        for (int n = 1; n <= 70; ++n) {
            spo2[n - 1] = n % 9 == 0 ? 255 : 85 + (n * 7) % 16;
            pulse[n - 1] = n % 5 == 0 ? 254 : 60 + (n * 13) % 70;
            const int count = growing ? n : 75;
            const live::ExtremesResult kept =
                live::windowExtremesOn(spo2, pulse, 2, count, n, scan);
            const live::ExtremesResult whole = live::windowExtremes(spo2, pulse, 2, count);
            ASSERT_EQ(kept.complete, whole.complete) << n;
            ASSERT_EQ(kept.extremes.spo2Max, whole.extremes.spo2Max) << n;
            ASSERT_EQ(kept.extremes.spo2Min, whole.extremes.spo2Min) << n;
            ASSERT_EQ(kept.extremes.pulseMax, whole.extremes.pulseMax) << n;
            ASSERT_EQ(kept.extremes.pulseMin, whole.extremes.pulseMin) << n;
        }
        // Another series in the same place, and a window moved on, are read anew.
        spo2[2] = 21;
        EXPECT_EQ(live::windowExtremesOn(spo2, pulse, 2, 75, 70, scan).extremes.spo2Min, 21);
        EXPECT_EQ(live::windowExtremesOn(spo2, pulse, 3, 75, 70, scan).extremes.spo2Min,
                  live::windowExtremes(spo2, pulse, 3, 75).extremes.spo2Min);
    }
}

TEST(StandardLine, ByMode) {
    EXPECT_EQ(live::standardLine(0, 90, 95, 93, -3), 90);
    EXPECT_EQ(live::standardLine(1, 90, 95, 93, -3), 92);
    EXPECT_EQ(live::standardLine(2, 90, 95, 93, -3), 90);
    EXPECT_FALSE(live::standardLine(3, 90, 95, 93, -3));
}

}  // namespace
