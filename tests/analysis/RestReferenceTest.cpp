#include <gtest/gtest.h>

#include "SampleRecording.h"

#include <vector>

#include "analysis/RestReference.h"

using namespace analysis;

namespace {

// A rest at SpO2 97 and pulse 70 that the test shapes around the walk start.
using RestRecording = analysistest::SampleRecording;

std::optional<RestReference> methodZero(const RestRecording& rec, qint32 first,
                                        const PhaseLengths& lengths, int interval,
                                        const QString& date) {
    return preWalkReference(rec.series(), first, lengths, interval, date);
}

// The minute F + 120 .. F + 180 sums to 61 x 95 and 61 x 81, with far-off values at its first
// sample and at its neighbours F + 119 and F + 181; the sample F + 179 alone is 93/77.
RestRecording minuteRecording(qint32 first) {
    RestRecording rec(1000);
    for (qint32 i = first + 120; i <= first + 180; ++i) {
        rec.set(i, 96, 80);
    }
    rec.set(first + 120, 38, 144);
    rec.set(first + 119, 20, 250);
    rec.set(first + 181, 20, 250);
    rec.set(first + 179, 93, 77);
    return rec;
}

}  // namespace

TEST(RestReference, MethodZeroByTestDate) {
    const qint32 f = 7;
    const auto rec = minuteRecording(f);
    const PhaseLengths lengths{180, 360, 180, 0};

    const auto after = methodZero(rec, f, lengths, 1, "2010/04/02");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->spo2, 95);
    EXPECT_EQ(after->pulse, 81);

    // On or before the day of the change: the sample before the walk start.
    const auto before = methodZero(rec, f, lengths, 1, "2010/04/01");
    ASSERT_TRUE(before);
    EXPECT_EQ(before->spo2, 93);
    EXPECT_EQ(before->pulse, 77);
}

TEST(RestReference, MethodZeroCases) {
    const struct {
        const char* name;
        int interval;
        qint32 rest;
        std::vector<std::pair<qint32, std::pair<int, int>>> samples;
        int spo2, pulse;
    } cases[] = {
        // Less than a minute of rest: the sample before the walk start.
        {"short rest", 1, 50, {{49, {91, 75}}}, 91, 75},
        // 4 s: 16 samples from F + 30 to F + 45; F + 29 is left out.
        {"4 s", 4, 45, {{29, {20, 200}}, {30, {81, 86}}}, 96, 71},
        // Samples without a value are left out of the mean, and so is a code beside a reading:
        // of the minute 120..180 at 97 and 70, four samples have no value and one reading 40
        // has no rate, so SpO2 (56 x 97 + 40) / 57 = 96.0 and pulse 70.
        {"codes left out",
         1,
         180,
         {{130, {254, 254}}, {131, {254, 254}}, {132, {0, 0}}, {133, {255, 70}}, {134, {40, 255}}},
         96,
         70},
        {"no rate beside the readings", 1, 50, {{49, {91, 255}}, {48, {92, 74}}}, 92, 74},
    };
    for (const auto& c : cases) {
        RestRecording rec(1000);
        for (const auto& [index, value] : c.samples) {
            rec.set(index, value.first, value.second);
        }
        const auto ref = methodZero(rec, 0, {c.rest, 90, 45, 0}, c.interval, "2020/01/01");
        ASSERT_TRUE(ref) << c.name;
        EXPECT_EQ(ref->spo2, c.spo2) << c.name;
        EXPECT_EQ(ref->pulse, c.pulse) << c.name;
    }
}

TEST(RestReference, TheSampleBeforeTheWalkStartStepsOverSamplesWithoutValue) {
    RestRecording rec(600);
    rec.set(176, 94, 72);
    rec.set(177, 254, 254);
    rec.set(178, 254, 254);
    rec.set(179, 254, 254);
    const auto ref = methodZero(rec, 0, {180, 360, 180, 0}, 1, "2009/12/31");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->spo2, 94);
    EXPECT_EQ(ref->pulse, 72);
}

TEST(RestReference, MethodsOneAndTwoUseTheRestReadings) {
    RestRecording rec(10);
    PhaseStatistics stats;
    stats.restValid = 2;
    stats.restPulseValid = 2;
    stats.restSpo2Sum = 96 + 97;
    stats.restPulseSum = 70 + 73;
    stats.rest.spo2Max = 97;
    stats.rest.pulseMin = 70;
    const PhaseLengths lengths{1, 1, 1, 0};
    const auto mean = restReference(1, rec.series(), 0, lengths, 1, "2020/01/01", stats);
    ASSERT_TRUE(mean);
    EXPECT_EQ(mean->spo2, 96);   // 96.5 to the even neighbour
    EXPECT_EQ(mean->pulse, 72);  // 71.5 to the even neighbour
    for (const int method : {2, 7}) {
        const auto extremes =
            restReference(method, rec.series(), 0, lengths, 1, "2020/01/01", stats);
        ASSERT_TRUE(extremes) << method;
        EXPECT_EQ(extremes->spo2, 97) << method;
        EXPECT_EQ(extremes->pulse, 70) << method;
    }
}

// A reference of 0 would count the first recovery sample as recovered: none is taken instead.
TEST(RestReference, NoReferenceWithoutAReadingBehindIt) {
    const PhaseLengths lengths{180, 360, 180, 0};
    RestRecording allNoValue(800);
    for (qint32 i = 0; i <= 180; ++i) {
        allNoValue.set(i, 254, 254);
    }
    EXPECT_FALSE(methodZero(allNoValue, 0, lengths, 1, "2010/04/02"));
    EXPECT_FALSE(methodZero(allNoValue, 0, lengths, 1, "2010/04/01"));

    RestRecording rec(800);
    EXPECT_FALSE(methodZero(rec, 0, {180, 0, 180, 0}, 1, "2010/04/02"));

    const PhaseStatistics noRestReading;
    for (const int method : {1, 2, 5}) {
        EXPECT_FALSE(
            restReference(method, rec.series(), 0, lengths, 1, "2010/04/02", noRestReading))
            << method;
    }
}

TEST(RestReference, AWalkStartPastSample32767IsTaken) {
    const qint32 f = 40000;
    const auto rec = [&] {
        RestRecording r(f + 1000);
        for (qint32 i = f + 120; i <= f + 180; ++i) {
            r.set(i, 92, 88);
        }
        return r;
    }();
    const auto ref = methodZero(rec, f, {180, 360, 180, 0}, 1, "2024/05/01");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->spo2, 92);
    EXPECT_EQ(ref->pulse, 88);
}
