/*
 * Checks how a decoded recording is turned into the series that is shown. Nonin samples arrive
 * newest first and are reversed, while Ubix samples keep their order; the times run forward in
 * both. Unusable samples are replaced by codes in the pulse and SpO2 series, and a marked copy of
 * the SpO2 keeps the decoded values. Recordings that are too long are capped, each layout keeping
 * a different end, and the span of a capped recording is worked out from its end.
 */
#include "device/RecordingSeries.h"

#include <gtest/gtest.h>

#include "platform/Dora.h"

using namespace device;

namespace {

// A decoded recording as the decoding leaves it: 300 spare elements behind the samples.
struct RecSeriesInput {
    // The vectors share one length, and a sample has the same index in each of them.
    std::vector<int> spo2, pulse, flag;
    std::vector<QString> time;

    explicit RecSeriesInput(std::size_t samples)
        : spo2(samples + 300, 0),
          pulse(samples + 300, 0),
          flag(samples + 300, 0),
          time(samples + 300) {}
    DecodedRecording view() const { return {spo2, pulse, flag, time}; }
};

// Gives one SpO2 to all samples and times them four seconds apart from 10:00:00 (36000 seconds) in
// index order, whatever order the pulses are in.
RecSeriesInput recSeriesInput(const std::vector<int>& pulses, int spo2) {
    RecSeriesInput in(pulses.size());
    for (std::size_t i = 0; i < pulses.size(); ++i) {
        in.pulse[i] = pulses[i];
        in.spo2[i] = spo2;
        in.time[i] = platform::dora::Num2Time(qint32(36000 + 4 * i));
    }
    return in;
}

// Cuts off the spare elements behind the samples; n must not exceed the size of the values.
std::vector<int> recSeriesHead(const std::vector<int>& values, std::size_t n) {
    return {values.begin(), values.begin() + std::ptrdiff_t(n)};
}

}  // namespace

TEST(RecordingSeries, NoninPulsesAreExpandedAndCappedAtThreeHundred) {
    // Decoded newest first; the series runs in time order, so the input is given reversed.
    RecSeriesInput in = recSeriesInput({253, 251, 250, 201, 200}, 95);
    const SeriesBuild b = buildSeries(SampleLayout::Nonin, in.view(), 4, 4, true);
    // Above 200 a step counts double: 201 becomes 200 + 2 * 1 = 202 and 250 becomes 300. 251 would
    // give 302, over the limit, so that sample is cleared to 254 in pulse, SpO2 and flag, as is
    // 253.
    EXPECT_EQ(recSeriesHead(b.series.pulse, 5), (std::vector<int>{200, 202, 300, 254, 254}));
    EXPECT_EQ(recSeriesHead(b.series.spo2, 5), (std::vector<int>{95, 95, 95, 254, 254}));
    EXPECT_EQ(recSeriesHead(b.series.flag, 5), (std::vector<int>{0, 0, 0, 254, 254}));
    EXPECT_EQ(recSeriesHead(b.series.spo2Marked, 5), (std::vector<int>{95, 95, 95, 95, 95}));
    // The size is the last index plus 1001, that is, the five samples and 1000 elements behind
    // them.
    EXPECT_EQ(b.series.pulse.size(), 4u + 1001u);
}

TEST(RecordingSeries, NoninGapsClearTheRunsBeforeThem) {
    struct Case {
        // Written oldest first for reading; the loop reverses it into the decoder's order.
        std::vector<int> timeOrder;
        bool filter;
        std::vector<int> pulse;
        std::vector<int> spo2;
        std::vector<int> flag;
    };
    const Case cases[] = {
        {{80, 81, 255, 82, 83, 84, 85, 254, 86},
         true,
         {254, 254, 254, 254, 83, 84, 85, 254, 86},
         {254, 254, 254, 254, 95, 95, 95, 254, 95},
         {254, 254, 255, 254, 0, 0, 0, 254, 0}},
        // A recording with almost nothing measured keeps its runs and its codes.
        {{80, 81, 255, 82}, false, {80, 81, 255, 82}, {95, 95, 255, 95}, {0, 0, 255, 0}},
        // The pulse code 450 is left alone by every rule.
        {{450, 80}, true, {450, 80}, {450, 95}, {450, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<int> decoded(c.timeOrder.rbegin(), c.timeOrder.rend());
        RecSeriesInput in = recSeriesInput(decoded, 95);
        const int last = int(decoded.size()) - 1;
        const SeriesBuild b = buildSeries(SampleLayout::Nonin, in.view(), last, last, c.filter);
        const std::size_t n = decoded.size();
        EXPECT_EQ(recSeriesHead(b.series.pulse, n), c.pulse);
        EXPECT_EQ(recSeriesHead(b.series.spo2, n), c.spo2);
        EXPECT_EQ(recSeriesHead(b.series.flag, n), c.flag);
        // The marked SpO2 stays 95 even where the sample was cleared, with or without the filter.
        EXPECT_EQ(recSeriesHead(b.series.spo2Marked, n), std::vector<int>(n, 95));
    }
}

TEST(RecordingSeries, NoninSamplesReverseWhileTimesRunForward) {
    RecSeriesInput in = recSeriesInput({80, 81, 82}, 0);
    in.spo2 = {90, 91, 92};
    // Assigning the list shrank the vector to three elements; this restores the 300 spare ones, so
    // that it is as long as the other vectors again.
    in.spo2.resize(303);
    const SeriesBuild b = buildSeries(SampleLayout::Nonin, in.view(), 2, 2, true);
    EXPECT_EQ(recSeriesHead(b.series.spo2, 3), (std::vector<int>{92, 91, 90}));
    EXPECT_EQ(recSeriesHead(b.series.pulse, 3), (std::vector<int>{82, 81, 80}));
    // The times are not reversed with the samples: index 0 keeps the earliest time.
    EXPECT_EQ(b.series.time[0], "10:00:00");
    EXPECT_EQ(b.series.time[2], "10:00:08");
    EXPECT_FALSE(b.capped);
}

TEST(RecordingSeries, UbixCodesClearOnlyTheirOwnSample) {
    RecSeriesInput in = recSeriesInput({80, 81, 252, 82, 19}, 95);
    // An SpO2 of 102 clears its sample although the pulse of 82 is usable; the pulses 252 and 19
    // clear theirs although the SpO2 is 95. The flags stay 0, unlike with Nonin.
    in.spo2[3] = 102;
    const SeriesBuild b = buildSeries(SampleLayout::Ubix, in.view(), 4, 4, true);
    EXPECT_EQ(recSeriesHead(b.series.pulse, 5), (std::vector<int>{80, 81, 254, 254, 254}));
    EXPECT_EQ(recSeriesHead(b.series.spo2, 5), (std::vector<int>{95, 95, 254, 254, 254}));
    EXPECT_EQ(recSeriesHead(b.series.flag, 5), (std::vector<int>(5, 0)));
    EXPECT_EQ(recSeriesHead(b.series.spo2Marked, 5), (std::vector<int>{95, 95, 95, 102, 95}));
    EXPECT_EQ(b.series.time[4], "10:00:16");
}

TEST(RecordingSeries, LongRecordingIsCapped) {
    struct Case {
        int last;
        bool capped;
        int shownLast;
    };
    // The cap sets in above a last index of 32768, yet a capped series ends at 32767. The full
    // last index and the size of the series still follow the whole recording.
    for (const Case c : {Case{40000, true, 32767}, Case{32768, false, 32768}}) {
        RecSeriesInput in(std::size_t(c.last) + 1);
        const SeriesBuild b = buildSeries(SampleLayout::Ubix, in.view(), c.last, c.last, true);
        EXPECT_EQ(b.capped, c.capped) << c.last;
        EXPECT_EQ(b.lastIndex, c.shownLast) << c.last;
        EXPECT_EQ(b.fullLastIndex, c.last) << c.last;
        EXPECT_EQ(b.series.spo2.size(), std::size_t(c.last) + 1001) << c.last;
    }
}

TEST(RecordingSeries, CappedNoninKeepsTheNewestSamplesWithTheirOwnTimes) {
    // 40001 samples, newest first in the decoding; the SpO2 of each tells its place in time.
    const int last = 40000;
    RecSeriesInput in(std::size_t(last) + 1);
    for (int i = 0; i <= last; ++i) {
        // Reversed, the sample at time place t carries t % 100. The times are filled by index,
        // because they already run forward.
        in.spo2[std::size_t(i)] = (last - i) % 100;
        in.pulse[std::size_t(i)] = 70;
        in.time[std::size_t(i)] = platform::dora::Num2Time(i % 86400);
    }
    const SeriesBuild b = buildSeries(SampleLayout::Nonin, in.view(), last, last, true);
    ASSERT_TRUE(b.capped);
    // Series sample 0 is the recording's sample 40000 - 32767 = 7233 in time order.
    EXPECT_EQ(b.series.spo2[0], 7233 % 100);
    // Samples and times must drop the same 7233 oldest places; otherwise the values would stand
    // beside the wrong times.
    EXPECT_EQ(b.series.time[0], platform::dora::Num2Time(7233));
    EXPECT_EQ(b.series.spo2[32767], 40000 % 100);
    EXPECT_EQ(b.series.time[32767], platform::dora::Num2Time(40000));
}

TEST(RecordingSeries, CappedUbixKeepsItsFirstSamples) {
    const int last = 40000;
    RecSeriesInput in(std::size_t(last) + 1);
    for (int i = 0; i <= last; ++i) {
        // The values run from 20 to 99, so none is cleared as unmeasured and none is 0. The zero
        // expected at 32768 can therefore only mean that the series stops at the cap.
        in.spo2[std::size_t(i)] = 20 + i % 80;
        in.pulse[std::size_t(i)] = 70;
        in.time[std::size_t(i)] = platform::dora::Num2Time(i);
    }
    const SeriesBuild b = buildSeries(SampleLayout::Ubix, in.view(), last, last, true);
    // 32767 % 80 is 47, so the last sample kept is 67.
    EXPECT_EQ(b.series.spo2[32767], 20 + 32767 % 80);
    EXPECT_EQ(b.series.time[32767], platform::dora::Num2Time(32767));
    EXPECT_EQ(b.series.spo2[32768], 0);
}

TEST(RecordingSeries, CappedSpanIsTheLastThirtySixHours) {
    struct Case {
        const char* end;
        const char* startDate;
        const char* startTime;
    };
    // 36 hours are a day and a half: an end before noon starts two dates back, an end at noon
    // exactly at 00:00:00 of the day before.
    const Case cases[] = {{"08:00:00", "2020/01/08", "20:00:00"},
                          {"14:30:00", "2020/01/09", "02:30:00"},
                          {"12:00:00", "2020/01/09", "00:00:00"}};
    for (const Case& c : cases) {
        const RecordingSpan s = lastThirtySixHours("2020/01/10", c.end);
        EXPECT_EQ(s.startDate, c.startDate) << c.end;
        EXPECT_EQ(s.startTime, c.startTime) << c.end;
        EXPECT_EQ(s.endDate, "2020/01/10");
        EXPECT_EQ(s.endTime, c.end);
    }
}
