#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "longrec/LongRecRange.h"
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

// Blocks of `needed` samples beyond the threshold, counted one sample at a time.
int blocksByHand(const std::vector<int>& v, bool spo2, int needed, int threshold, int first,
                 int last) {
    int run = 0;
    int blocks = 0;
    for (int i = std::max(first, 0); i <= std::min(last, int(v.size()) - 1); ++i) {
        const int x = v[size_t(i)];
        const bool valid = spo2 ? x >= 20 && x <= 100 : x >= 20 && x <= 500 && x != 254 && x != 255;
        if (!valid) {
            continue;
        }
        if (spo2 ? x > threshold : x < threshold) {
            run = 0;
        } else if (++run >= needed) {
            ++blocks;
            run = 0;
        }
    }
    return blocks;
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

// A recording of samples 0..129 at 1 s, the last numbered 129: SpO2 96 and pulse 70, and in
// its last two samples SpO2 86 and pulse 130. Over the whole recording every statistic takes
// them: for a width of 2 s one block at or below 90 and one at or above 120, none at or below
// 85; the lowest SpO2 and the highest pulse rate at 128; 130 samples in each mean.
TEST(LongRecThreshold, TheLastTwoSamplesOfARecordingCount) {
    const int lastSample = 129;
    std::vector<int> s(130, 96);
    std::vector<int> p(130, 70);
    s[128] = s[129] = 86;
    p[128] = p[129] = 130;
    const longrec::AnalysedRange range = longrec::analysedRange(1, lastSample, 0, 1);
    const int last = longrec::statisticsLast(range.last, lastSample);
    EXPECT_EQ(last, 129);
    EXPECT_EQ(longrec::statisticsLast(30, lastSample), 30) << "a range ending sooner";
    const longrec::StatisticsPasses r =
        longrec::statisticsPasses(s, p, range.first, last, lastSample, {90, 85, 120}, 2, 1);
    EXPECT_EQ(r.blocks, (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(r.range.mean.count, 130);
    EXPECT_EQ(r.range.mean.sum, 128 * 96 + 2 * 86);
    const longrec::ExtremesPass& e = r.range.extremes;
    EXPECT_EQ(e.spo2Count, 130);
    EXPECT_EQ(e.spo2Sum, 128 * 96 + 2 * 86);
    EXPECT_EQ(e.spo2Min.value, 86);
    EXPECT_EQ(e.spo2Min.index, 128);
    EXPECT_EQ(e.pulseCount, 130);
    EXPECT_EQ(e.pulseSum, 128 * 70 + 2 * 130);
    EXPECT_EQ(e.pulseMax.value, 130);
    EXPECT_EQ(e.pulseMax.index, 128);
    // A sample followed by SpO2 0 inside the series still ends the extremes pass before it.
    s[129] = 0;
    EXPECT_EQ(longrec::extremesPass(s, p, 0, 129).spo2Count, 128);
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

// Thresholds for the passes whose block rows a case does not look at.
constexpr std::array<int, 3> kAnyThresholds = {90, 88, 120};

TEST(LongRecThreshold, PassEndsAtOnceWhenTheSecondSampleHoldsZero) {
    const std::vector<int> s = {97, 0, 96, 95, 94};
    const std::vector<int> p = {70, 70, 70, 70, 70};
    EXPECT_EQ(longrec::extremesPass(s, p, 0, 3).spo2Count, 0);
    EXPECT_EQ(longrec::spo2MeanPass(s, 0, 3).count, 3);
    const longrec::RangePasses both =
        longrec::statisticsPasses(s, p, 0, 3, int(s.size()) - 1, kAnyThresholds, 10, 1).range;
    EXPECT_EQ(both.extremes.spo2Count, 0);
    EXPECT_EQ(both.mean.count, 3);
    EXPECT_EQ(both.mean.sum, 97 + 96 + 95);
}

// Counts and extremes read several samples at a time: runs, equal extremes and the end of the
// pass fall on both sides of where one such group ends and the next begins (every 64 samples).
TEST(LongRecThreshold, BlocksRunOnAcrossAStepOfMissingSamples) {
    // 88 at 60..63 and 128..133 around a stretch of 254 (64..127): one run of 10 samples.
    std::vector<int> s(200, 96);
    std::fill(s.begin() + 60, s.begin() + 64, 88);
    std::fill(s.begin() + 64, s.begin() + 128, 254);
    std::fill(s.begin() + 128, s.begin() + 134, 88);
    EXPECT_EQ(longrec::thresholdBlocks(s, 0, 199, BlockMode::Spo2, 90, 10, 1), 1);
    // One valid SpO2 above the threshold among the missing samples breaks it into 4 and 6.
    s[100] = 96;
    EXPECT_EQ(longrec::thresholdBlocks(s, 0, 199, BlockMode::Spo2, 90, 10, 1), 0);
    // Begun past the first samples of the run, only 2 of them and the 6 are left.
    s[100] = 0;
    EXPECT_EQ(longrec::thresholdBlocks(s, 62, 199, BlockMode::Spo2, 90, 8, 1), 1);
    EXPECT_EQ(longrec::thresholdBlocks(s, 62, 132, BlockMode::Spo2, 90, 8, 1), 0);
}

TEST(LongRecThreshold, ExtremesAndEndAcrossSteps) {
    std::vector<int> s(300, 95);
    std::vector<int> p(300, 70);
    s[70] = 99;
    s[200] = 99;
    s[64] = 91;
    s[65] = 91;
    p[127] = 600;  // above 500 still counts for the means and extremes
    p[128] = 600;
    p[140] = 254;
    p[141] = 19;
    p[150] = 60;
    s[250] = 0;  // the pass ends before 249
    const auto pass = longrec::extremesPass(s, p, 0, 298);
    EXPECT_EQ(pass.spo2Max.value, 99);
    EXPECT_EQ(pass.spo2Max.index, 70);
    EXPECT_EQ(pass.spo2Min.value, 91);
    EXPECT_EQ(pass.spo2Min.index, 64);
    EXPECT_EQ(pass.spo2Count, 249);
    EXPECT_EQ(pass.spo2Sum, 245 * 95 + 2 * 99 + 2 * 91);
    EXPECT_EQ(pass.pulseMax.value, 600);
    EXPECT_EQ(pass.pulseMax.index, 127);
    EXPECT_EQ(pass.pulseMin.value, 60);
    EXPECT_EQ(pass.pulseMin.index, 150);
    EXPECT_EQ(pass.pulseCount, 247);
    EXPECT_EQ(pass.pulseSum, 244 * 70 + 2 * 600 + 60);
    // The mean reads on past the SpO2 0 (a missing sample) to the end of the range.
    for (const longrec::MeanPass mean :
         {longrec::spo2MeanPass(s, 0, 298),
          longrec::statisticsPasses(s, p, 0, 298, int(s.size()) - 1, kAnyThresholds, 10, 1)
              .range.mean}) {
        EXPECT_EQ(mean.count, 298);
        EXPECT_EQ(mean.sum, 294 * 95 + 2 * 99 + 2 * 91);
    }
    EXPECT_EQ(longrec::statisticsPasses(s, p, 0, 298, int(s.size()) - 1, kAnyThresholds, 10, 1)
                  .range.extremes.pulseSum,
              244 * 70 + 2 * 600 + 60);
}

// Starting values are only replaced by a value beyond them: SpO2 at 100 throughout and pulse
// rates of 500 and more leave the lowest at its start, met nowhere.
TEST(LongRecThreshold, ExtremesNeverBeyondTheirStartHaveNoSample) {
    const std::vector<int> s(130, 100);
    std::vector<int> p(130, 500);
    p[90] = 510;
    const auto pass = longrec::extremesPass(s, p, 0, 128);
    EXPECT_EQ(pass.spo2Min.value, 100);
    EXPECT_EQ(pass.spo2Min.index, -1);
    EXPECT_EQ(pass.spo2Max.index, 0);
    EXPECT_EQ(pass.pulseMin.value, 500);
    EXPECT_EQ(pass.pulseMin.index, -1);
    EXPECT_EQ(pass.pulseMax.index, 90);
}

// A 12-minute test at 1 s against a count made sample by sample: SpO2 falling to 86..91 with
// a sensor gap, the pulse rate rising through 120 with codes and a reading above 500, and a
// pulse series shorter than the SpO2 one.
TEST(LongRecThreshold, TwelveMinutesAgreeWithACountSampleBySample) {
    std::vector<int> s(720);
    std::vector<int> p(700);
    for (int i = 0; i < 720; ++i) {
        s[size_t(i)] = i >= 200 && i < 420 ? 86 + (i * 7) % 6 : 96 + i % 3;
    }
    std::fill(s.begin() + 300, s.begin() + 330, 255);
    s[350] = 17;
    for (int i = 0; i < 700; ++i) {
        p[size_t(i)] = i >= 250 && i < 500 ? 115 + (i * 5) % 11 : 72;
    }
    std::fill(p.begin() + 380, p.begin() + 395, 254);
    p[460] = 520;
    for (const int first : {0, 63, 64, 201}) {
        for (const int last : {718, 650, 420, 127}) {
            const auto rows = longrec::statisticsPasses(s, p, first, last, int(s.size()) - 1,
                                                        {90, 88, 120}, 10, 1)
                                  .blocks;
            EXPECT_EQ(rows[0], blocksByHand(s, true, 10, 90, first, last)) << first << ".." << last;
            EXPECT_EQ(rows[1], blocksByHand(s, true, 10, 88, first, last)) << first << ".." << last;
            EXPECT_EQ(rows[2], blocksByHand(p, false, 10, 120, first, last))
                << first << ".." << last;
        }
    }
}

// Long stretches wholly beyond the threshold, broken by missing samples, by one sample on the
// other side and by stretches above it, against a count sample by sample: the blocks a stretch
// holds and the count it carries on are those of its samples one by one, whatever the width.
TEST(LongRecThreshold, LongStretchesBeyondTheThresholdAgreeWithACountSampleBySample) {
    std::vector<int> s;
    std::vector<int> p;
    const int spo2Stretches[][2] = {{85, 300}, {254, 70}, {85, 129}, {95, 1},  {88, 200},
                                    {0, 64},   {85, 65},  {96, 200}, {86, 500}};
    const int pulseStretches[][2] = {{130, 300}, {255, 70}, {125, 129}, {80, 1},   {140, 200},
                                     {0, 64},    {520, 65}, {70, 200},  {121, 500}};
    for (const auto& [value, length] : spo2Stretches) {
        s.insert(s.end(), size_t(length), value);
    }
    for (const auto& [value, length] : pulseStretches) {
        p.insert(p.end(), size_t(length), value);
    }
    const int last = int(s.size()) - 1;
    for (const int width : {1, 7, 10, 64, 65, 130, 400}) {
        for (const int first : {0, 5, 63, 64, 420}) {
            const auto rows = longrec::statisticsPasses(s, p, first, last, int(s.size()) - 1,
                                                        {90, 86, 121}, width, 1)
                                  .blocks;
            EXPECT_EQ(rows[0], blocksByHand(s, true, width, 90, first, last))
                << width << ' ' << first;
            EXPECT_EQ(rows[1], blocksByHand(s, true, width, 86, first, last))
                << width << ' ' << first;
            EXPECT_EQ(rows[2], blocksByHand(p, false, width, 121, first, last))
                << width << ' ' << first;
        }
    }
}

// The statistics written plainly from their rules, sample by sample: the extremes up to the
// sample before one followed by SpO2 0, the mean over the whole range.
longrec::StatisticsPasses statisticsByHand(const std::vector<int>& s, const std::vector<int>& p,
                                           int first, int last, int lastSample,
                                           const std::array<int, 3>& thresholds, int width,
                                           int interval) {
    longrec::StatisticsPasses r;
    longrec::ExtremesPass& e = r.range.extremes;
    const int from = std::max(first, 0);
    const int end = std::min(last, int(s.size()) - 1) + 1;
    // A sample of the recording past the series holds SpO2 0; none follows the last one.
    const auto followedByZero = [&](int i) {
        return i + 1 <= lastSample && (i + 1 >= int(s.size()) || s[size_t(i) + 1] == 0);
    };
    int stop = from;
    while (stop < end && !followedByZero(stop)) {
        ++stop;
    }
    for (int i = from; i < stop; ++i) {
        const int x = s[size_t(i)];
        if (x >= 20 && x <= 100) {
            ++e.spo2Count;
            e.spo2Sum += x;
            e.spo2Max = x > e.spo2Max.value ? longrec::Extreme{x, i} : e.spo2Max;
            e.spo2Min = x < e.spo2Min.value ? longrec::Extreme{x, i} : e.spo2Min;
        }
        const int y = i < int(p.size()) ? p[size_t(i)] : 0;
        if (y >= 20 && y != 254 && y != 255) {
            ++e.pulseCount;
            e.pulseSum += y;
            e.pulseMax = y > e.pulseMax.value ? longrec::Extreme{y, i} : e.pulseMax;
            e.pulseMin = y < e.pulseMin.value ? longrec::Extreme{y, i} : e.pulseMin;
        }
    }
    for (int i = from; i <= std::min(last, int(s.size()) - 1); ++i) {
        const int x = s[size_t(i)];
        if (x >= 20 && x <= 100) {
            ++r.range.mean.count;
            r.range.mean.sum += x;
        }
    }
    if (interval != 0) {
        const int needed = std::max(1, (width + interval - 1) / interval);
        r.blocks = {blocksByHand(s, true, needed, thresholds[0], first, last),
                    blocksByHand(s, true, needed, thresholds[1], first, last),
                    blocksByHand(p, false, needed, thresholds[2], first, last)};
    }
    return r;
}

void expectSameExtreme(const longrec::Extreme& got, const longrec::Extreme& expected,
                       const char* name) {
    EXPECT_EQ(got.value, expected.value) << name;
    EXPECT_EQ(got.index, expected.index) << name;
}

void expectSameStatistics(const longrec::StatisticsPasses& got,
                          const longrec::StatisticsPasses& expected) {
    const longrec::ExtremesPass& g = got.range.extremes;
    const longrec::ExtremesPass& e = expected.range.extremes;
    EXPECT_EQ(got.range.mean.count, expected.range.mean.count);
    EXPECT_EQ(got.range.mean.sum, expected.range.mean.sum);
    EXPECT_EQ(g.spo2Count, e.spo2Count);
    EXPECT_EQ(g.spo2Sum, e.spo2Sum);
    EXPECT_EQ(g.pulseCount, e.pulseCount);
    EXPECT_EQ(g.pulseSum, e.pulseSum);
    expectSameExtreme(g.spo2Max, e.spo2Max, "SpO2 highest");
    expectSameExtreme(g.spo2Min, e.spo2Min, "SpO2 lowest");
    expectSameExtreme(g.pulseMax, e.pulseMax, "pulse highest");
    expectSameExtreme(g.pulseMin, e.pulseMin, "pulse lowest");
    EXPECT_EQ(got.blocks, expected.blocks);
}

// A day at 1 s against the plain statistics: hourly dips, whole steps of missing samples and
// stretches that begin inside a step, pulse rates of 256..500, above 500 and so high that a
// step's sum leaves 32 bits, codes among valid pulse rates, an SpO2 0 late in the day, and a
// pulse series shorter than the SpO2 one, the day's last two samples below the thresholds;
// ranges that begin and end at every kind of place.
TEST(LongRecThreshold, DayStatisticsAgreeWithPlainPasses) {
    std::vector<int> s(86400, 96);
    std::vector<int> p(86390, 70);
    for (int hour = 0; hour < 24; ++hour) {
        const int dip = hour * 3600 + 37 * hour;
        std::fill(s.begin() + dip, s.begin() + dip + 300, 88 + hour % 3);
        std::fill(p.begin() + dip, p.begin() + dip + 300, 118 + hour % 5);
    }
    s[5000] = 99;
    s[5001] = 99;
    s[9000] = 21;
    std::fill(s.begin() + 12800, s.begin() + 12928, 254);
    std::fill(s.begin() + 20003, s.begin() + 20101, 255);
    s[30007] = 19;
    s[30008] = 101;
    std::fill(p.begin() + 40000, p.begin() + 40064, 300);
    std::fill(p.begin() + 40064, p.begin() + 40128, 600);
    std::fill(p.begin() + 41024, p.begin() + 41088, 70'000'000);
    std::fill(p.begin() + 50000, p.begin() + 50200, 255);
    p[60001] = 254;
    p[60050] = 19;
    s[80000] = 0;
    // The day ends below every SpO2 threshold.
    std::fill(s.end() - 2, s.end(), 86);
    const std::array<int, 3> thresholds{90, 89, 120};
    const int ranges[][2] = {{0, 86398},     {1, 79998},     {63, 86399},    {81, 40100},
                             {12801, 12927}, {79990, 86398}, {86330, 86500}, {-3, 64}};
    // The recording ends with the series, or runs on past it with samples it does not hold.
    for (const int lastSample : {86399, 86402}) {
        for (const auto& [first, last] : ranges) {
            for (const auto& [width, interval] :
                 {std::pair{10, 1}, std::pair{3, 2}, std::pair{130, 1}}) {
                SCOPED_TRACE(::testing::Message() << first << ".." << last << " width " << width
                                                  << " last sample " << lastSample);
                expectSameStatistics(
                    longrec::statisticsPasses(s, p, first, last, lastSample, thresholds, width,
                                              interval),
                    statisticsByHand(s, p, first, last, lastSample, thresholds, width, interval));
            }
        }
    }
}

// A 12-minute test whose highest and lowest values, a code, a missing sample and an SpO2 0 stand
// at each offset of a step of samples read together, in turn.
TEST(LongRecThreshold, TwelveMinuteStatisticsAtEveryOffsetAgreeWithPlainPasses) {
    const std::array<int, 3> thresholds{90, 88, 100};
    for (int at = 0; at < 140; ++at) {
        for (const auto& [spo2, pulse] :
             {std::pair{99, 40}, std::pair{85, 140}, std::pair{254, 255}, std::pair{0, 254},
              std::pair{19, 501}}) {
            SCOPED_TRACE(::testing::Message() << "at " << at << ' ' << spo2 << '/' << pulse);
            std::vector<int> s(720, 95);
            std::vector<int> p(720, 72);
            std::fill(s.begin() + 200, s.begin() + 260, 89);
            std::fill(p.begin() + 200, p.begin() + 260, 105);
            s[size_t(at)] = spo2;
            p[size_t(at)] = pulse;
            s[size_t(at) + 200] = spo2;
            p[size_t(at) + 200] = pulse;
            for (const int first : {0, 1, 64}) {
                expectSameStatistics(
                    longrec::statisticsPasses(s, p, first, 718, 719, thresholds, 5, 1),
                    statisticsByHand(s, p, first, 718, 719, thresholds, 5, 1));
            }
        }
    }
}

}  // namespace
