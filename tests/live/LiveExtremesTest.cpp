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

TEST(StandardLine, ByMode) {
    EXPECT_EQ(live::standardLine(0, 90, 95, 93, -3), 90);
    EXPECT_EQ(live::standardLine(1, 90, 95, 93, -3), 92);
    EXPECT_EQ(live::standardLine(2, 90, 95, 93, -3), 90);
    EXPECT_FALSE(live::standardLine(3, 90, 95, 93, -3));
}

}  // namespace
