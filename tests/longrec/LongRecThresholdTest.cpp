#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "longrec/LongRecStatsText.h"
#include "longrec/LongRecThreshold.h"

namespace {

using longrec::BlockMode;

std::vector<int> thresholdWithRun(int before, int runLength, int runValue, int after, int around) {
    std::vector<int> s(size_t(before), around);
    s.insert(s.end(), size_t(runLength), runValue);
    s.insert(s.end(), size_t(after), around);
    return s;
}

TEST(LongRecThreshold, BlocksOfTheWidthBeyondTheThreshold) {
    std::vector<int> run25 = thresholdWithRun(10, 25, 88, 10, 96);
    std::vector<int> withMissing = run25;
    withMissing.insert(withMissing.begin() + 20, 254);
    std::vector<int> broken = run25;
    broken[15] = 91;
    std::vector<int> atReference = thresholdWithRun(5, 10, 90, 5, 96);
    std::vector<int> pulse = thresholdWithRun(5, 12, 120, 5, 80);
    pulse[8] = 501;
    std::vector<int> sensorOff = thresholdWithRun(5, 30, 255, 5, 80);
    std::vector<int> noReading = thresholdWithRun(5, 30, 254, 5, 80);
    const struct {
        const char* name;
        const std::vector<int>& values;
        BlockMode mode;
        int threshold;
        int width;
        int interval;
        int blocks;
    } cases[] = {
        {"25 s give two blocks of 10 s", run25, BlockMode::Spo2, 90, 10, 1, 2},
        {"a missing sample does not break the run", withMissing, BlockMode::Spo2, 90, 10, 1, 2},
        {"a valid sample above the threshold does", broken, BlockMode::Spo2, 90, 10, 1, 1},
        {"the reference itself counts", atReference, BlockMode::Spo2, 90, 10, 1, 1},
        {"10 s at 4 s take three samples", run25, BlockMode::Spo2, 90, 10, 4, 8},
        {"no interval, no blocks", run25, BlockMode::Spo2, 90, 10, 0, 0},
        {"pulse at or above, up to 500 valid", pulse, BlockMode::Pulse, 120, 5, 1, 2},
        {"sensor off (255) is no pulse rate", sensorOff, BlockMode::Pulse, 100, 10, 1, 0},
        {"no reading (254) is no pulse rate", noReading, BlockMode::Pulse, 100, 10, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(longrec::thresholdBlocks(c.values, 0, int(c.values.size()) - 1, c.mode,
                                           c.threshold, c.width, c.interval),
                  c.blocks)
            << c.name;
    }
}

TEST(LongRecThreshold, StatisticsStopBeforeTheLastNumberedSample) {
    EXPECT_EQ(longrec::statisticsLast(100, 60), 58);
    EXPECT_EQ(longrec::statisticsLast(30, 60), 30);
}

TEST(LongRecThreshold, MeanPassCountsValidSpo2Only) {
    const std::vector<int> s = {97, 19, 20, 100, 101, 254, 95};
    const auto pass = longrec::spo2MeanPass(s, 0, 6);
    EXPECT_EQ(pass.count, 4);
    EXPECT_EQ(pass.sum, 312);
}

TEST(LongRecThreshold, ExtremesKeepTheFirstOfEqualValues) {
    const std::vector<int> s = {96, 98, 97, 98, 90, 90, 95, 0};
    const std::vector<int> p = {70, 72, 65, 72, 65, 80, 71, 0};
    const auto pass = longrec::extremesPass(s, p, 0, 6);
    EXPECT_EQ(pass.spo2Max.value, 98);
    EXPECT_EQ(pass.spo2Max.index, 1);
    EXPECT_EQ(pass.spo2Min.index, 4);
    EXPECT_EQ(pass.pulseMax.index, 5);
    EXPECT_EQ(pass.pulseMin.value, 65);
    EXPECT_EQ(pass.pulseMin.index, 2);
    // The pass ends before the sample followed by SpO2 0.
    EXPECT_EQ(pass.spo2Count, 6);
}

// Which sample counts for which statistics when one or both values are missing.
TEST(LongRecThreshold, MissingValuesCountForTheOtherQuantity) {
    const struct {
        int spo2;
        int pulse;
        int spo2Count;
        int pulseCount;
    } cases[] = {{254, 80, 0, 1}, {97, 254, 1, 0}, {254, 254, 0, 0},
                 {97, 255, 1, 0}, {97, 19, 1, 0},  {255, 254, 0, 0}};
    for (const auto& c : cases) {
        const std::vector<int> s = {c.spo2, 97};
        const std::vector<int> p = {c.pulse, 70};
        const auto pass = longrec::extremesPass(s, p, 0, 0);
        EXPECT_EQ(pass.spo2Count, c.spo2Count) << c.spo2 << "/" << c.pulse;
        EXPECT_EQ(pass.pulseCount, c.pulseCount) << c.spo2 << "/" << c.pulse;
    }
}

// A day at 1 s with pulse 70, a minute at 120 and five minutes with the sensor off (255), and a
// pulse code 254 beside a valid SpO2: the row "PR at or above 100" with a width of 10 s holds 6
// blocks, 60 s of 86400 s = 0.07 %; the highest pulse rate is the 120.
TEST(LongRecThreshold, PulseCodesAreNeverPulseRates) {
    std::vector<int> pulse(86400, 70);
    std::fill(pulse.begin() + 3600, pulse.begin() + 3660, 120);
    std::fill(pulse.begin() + 7200, pulse.begin() + 7500, 255);
    pulse[9000] = 254;
    const std::vector<int> spo2(86400, 97);
    const int blocks = longrec::thresholdBlocks(pulse, 0, 86399, BlockMode::Pulse, 100, 10, 1);
    EXPECT_EQ(blocks, 6);
    EXPECT_EQ(longrec::shareText(qint64(blocks) * 10, 86400), QStringLiteral("0.07 %"));
    const auto pass = longrec::extremesPass(spo2, pulse, 0, 86398);
    EXPECT_EQ(pass.pulseMax.value, 120);
    EXPECT_EQ(pass.pulseMax.index, 3600);
    EXPECT_EQ(pass.pulseCount, 86399 - 300 - 1);
}

TEST(LongRecThreshold, PassEndsAtOnceWhenTheSecondSampleHoldsZero) {
    const std::vector<int> s = {97, 0, 96, 95, 94};
    const std::vector<int> p = {70, 70, 70, 70, 70};
    EXPECT_EQ(longrec::extremesPass(s, p, 0, 3).spo2Count, 0);
    EXPECT_EQ(longrec::spo2MeanPass(s, 0, 3).count, 3);
}

}  // namespace
