/*
 * Checks the marker calculation by itself, without a window or globals. A MarkSeries owns the
 * readings and an input that refers to them; a test edits either one, calls run and compares the
 * returned markers, break positions and visited count, using markXs to pick out one kind of
 * marker. Nothing is kept between runs, so one series can be changed and run several times within
 * a test. The pen width has a table of its own, since it depends on the protocol texts and the
 * interval alone.
 */
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <vector>

#include "graphs/TrendMarkerPass.h"
#include "platform/Dora.h"

namespace {

using graphs::MarkerKind;

// A recording of `samples` readings one interval apart from 10:00:00, with a steady reading
// and the markers and marked samples a test sets.
struct MarkSeries {
    std::vector<QString> times;
    std::vector<int> spo2;
    std::vector<int> pulse;
    std::vector<int> marked;
    std::array<int, 11> comments{};
    // The input refers to the members above, which is why markRange and direct edits after
    // construction reach the pass. A copied MarkSeries would still have its input on the vectors
    // of the first one.
    graphs::MarkerPassInput input{
        .times = times, .spo2 = spo2, .pulse = pulse, .marked = marked, .commentTimes = comments};

    // The interval goes into both the time texts and the input, so by default sample i lies at
    // position i. The window covers the whole series until a test narrows it.
    explicit MarkSeries(int samples, int interval = 1)
        : times(samples), spo2(samples, 97), pulse(samples, 70), marked(samples, 97) {
        for (int i = 0; i < samples; ++i) {
            times[i] = platform::dora::Num2Time(36000 + i * interval);
        }
        input.interval = interval;
        input.windowSamples = samples;
    }
    // Both ends are included. The pass reports a run of 355 in these values as one rest break.
    void markRange(int first, int last) {
        for (int i = first; i <= last; ++i) {
            marked[i] = 355;
        }
    }
    graphs::MarkerPassResult run() const { return graphs::trendMarkerPass(input); }
};

// Keeps the order in which the pass returned the markers; a kind that is absent gives an empty
// vector.
std::vector<double> markXs(const graphs::MarkerPassResult& result, MarkerKind kind) {
    std::vector<double> xs;
    for (const graphs::TrendMarker& marker : result.markers) {
        if (marker.kind == kind) {
            xs.push_back(marker.x);
        }
    }
    return xs;
}

TEST(TrendMarkerPenWidth, FollowsTheProtocolLengthPerInterval) {
    struct Case {
        const char* pre;
        const char* walk;
        const char* post;
        int interval;
        int width;
    };
    // Samples are minutes * 60 / interval: 3-6-3 gives 720 at 1 s and width 3, 25-25-25 gives 4500
    // at 1 s and width 1 but 1125 at 4 s and width 3. Spaces around a number are accepted, so " 2
    // " with 1 and 1 makes 240 samples and width 2. Text that is no number and an interval of 0,
    // which could not be divided by, both give width 1.
    const Case cases[] = {
        {"3", "6", "3", 1, 3},     {"3", "6", "3", 2, 2},    {"3", "6", "3", 4, 1},
        {"25", "25", "25", 1, 1},  {"25", "25", "25", 4, 3}, {"3", "4", "0", 2, 1},
        {" 2 ", "1", "1", 1, 2},   {"abc", "6", "3", 1, 1},  {"3", "6", "3", 0, 1},
        {"99999", "6", "3", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(graphs::markerPenWidth(c.pre, c.walk, c.post, c.interval), c.width)
            << c.pre << "-" << c.walk << "-" << c.post << " at " << c.interval << " s";
    }
}

TEST(TrendMarkerPass, WalkStopLiesAtItsPositionInTheWindow) {
    MarkSeries s(800);
    s.input.windowFirst = 100;
    s.input.windowSamples = 600;
    s.input.walkStopSample = 400;
    const auto result = s.run();
    EXPECT_EQ(markXs(result, MarkerKind::WalkStop), std::vector<double>{300});
    ASSERT_TRUE(result.walkStopX.has_value());
    EXPECT_DOUBLE_EQ(*result.walkStopX, 300);

    // The first position is added to the offset in the window: 400 - 100 + 20 = 320.
    s.input.firstX = 20;
    EXPECT_EQ(markXs(s.run(), MarkerKind::WalkStop), std::vector<double>{320});
}

TEST(TrendMarkerPass, IndexZeroAndSwitchedOffMarkersDrawNothing) {
    MarkSeries s(100);
    // Recovery markers are switched on here, so it is the zero indices alone that keep the result
    // empty.
    s.input.showRecovery = true;
    EXPECT_TRUE(s.run().markers.empty());
    EXPECT_FALSE(s.run().walkStopX.has_value());

    s.input.spo2RecoveryIndex = 40;
    s.input.pulseRecoveryIndex = 60;
    const auto shown = s.run();
    EXPECT_EQ(markXs(shown, MarkerKind::Spo2Recovery), std::vector<double>{40});
    EXPECT_EQ(markXs(shown, MarkerKind::PulseRecovery), std::vector<double>{60});

    s.input.showRecovery = false;
    EXPECT_TRUE(s.run().markers.empty());
}

TEST(TrendMarkerPass, HolesInTheRecordingMoveTheNextPosition) {
    MarkSeries s(3);
    // The steps are 1 s and 4 s, so sample 2 lies at 1 + 4 = 5. The list keeps three entries to
    // match the other vectors and the window.
    s.times = {"12:00:00", "12:00:01", "12:00:05"};
    s.input.showRecovery = true;
    s.input.spo2RecoveryIndex = 2;
    EXPECT_EQ(markXs(s.run(), MarkerKind::Spo2Recovery), std::vector<double>{5});

    MarkSeries midnight(2, 2);
    // Midnight counts as a step forward: 2 s at an interval of 2 s is one position, where a plain
    // subtraction would give -86398 s.
    midnight.times = {"23:59:59", "00:00:01"};
    midnight.input.walkStopSample = 1;
    EXPECT_EQ(markXs(midnight.run(), MarkerKind::WalkStop), std::vector<double>{1});
}

TEST(TrendMarkerPass, CommentTicksStandAtTheirSampleIndexUpToTheFirstZero) {
    MarkSeries s(600);
    s.input.windowFirst = 100;
    s.input.windowSamples = 450;
    // The list starts at slot 1, so the zero in slot 0 does not end it. The zero in slot 2 does,
    // and 400 is not drawn although it lies in the window. The tick stays at 250 instead of moving
    // to 250 - 100.
    s.comments[1] = 250;
    s.comments[2] = 0;
    s.comments[3] = 400;
    s.input.showComments = true;
    EXPECT_EQ(markXs(s.run(), MarkerKind::Comment), std::vector<double>{250});

    s.input.fullSpan = true;
    EXPECT_TRUE(markXs(s.run(), MarkerKind::Comment).empty());
}

TEST(TrendMarkerPass, EachRestBreakKeepsItsOwnFirstAndLastPosition) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> runs;
        std::vector<int> starts;
        std::vector<int> ends;
    };
    const Case cases[] = {
        {"two long breaks", {{10, 14}, {20, 22}}, {10, 20}, {14, 22}},
        {"a one-sample break between", {{10, 14}, {20, 20}, {30, 32}}, {10, 20, 30}, {14, 20, 32}},
        {"a two-sample second break", {{10, 14}, {20, 21}}, {10, 20}, {14, 21}},
        {"a break at the window's first sample", {{0, 0}, {5, 6}}, {0, 5}, {0, 6}},
    };
    for (const Case& c : cases) {
        MarkSeries s(60);
        for (const auto& [first, last] : c.runs) {
            s.markRange(first, last);
        }
        const auto result = s.run();
        // Slots past the listed runs stay 0 and are compared too. A break at position 0 looks like
        // an unused slot, so in the last case it is the second break landing in slot 1 that proves
        // the first was counted.
        std::array<int, graphs::kBreakSlots> starts{};
        std::array<int, graphs::kBreakSlots> ends{};
        std::copy(c.starts.begin(), c.starts.end(), starts.begin());
        std::copy(c.ends.begin(), c.ends.end(), ends.begin());
        EXPECT_EQ(result.breakStart, starts) << c.name;
        EXPECT_EQ(result.breakEnd, ends) << c.name;
    }
}

TEST(TrendMarkerPass, BreaksFollowTheGraphPositionAndStopAtElevenRuns) {
    MarkSeries s(200);
    s.input.windowFirst = 50;
    s.input.windowSamples = 140;
    s.input.firstX = 3;
    // Run 0 starts at sample 60, position 60 - 50 + 3 = 13, and run 10 at sample 160, position
    // 113. Runs 11 and 12 also lie in the window but find no slot, and must not overwrite the last
    // one.
    for (int run = 0; run < 13; ++run) {
        s.markRange(60 + run * 10, 61 + run * 10);
    }
    const auto result = s.run();
    EXPECT_EQ(result.breakStart[0], 13);
    EXPECT_EQ(result.breakEnd[0], 14);
    EXPECT_EQ(result.breakStart[10], 113);
    EXPECT_EQ(result.breakEnd[10], 114);
}

TEST(TrendMarkerPass, MarkersAndBreaksPastSample32767AreKept) {
    MarkSeries s(40100);
    s.input.walkStopSample = 40000;
    s.input.showRecovery = true;
    s.input.pulseRecoveryIndex = 40050;
    // This run crosses the largest signed 16-bit value, so its start and end lie on different
    // sides of it.
    s.markRange(32767, 32769);
    s.markRange(40010, 40012);
    const auto result = s.run();
    EXPECT_EQ(markXs(result, MarkerKind::WalkStop), std::vector<double>{40000});
    EXPECT_EQ(markXs(result, MarkerKind::PulseRecovery), std::vector<double>{40050});
    EXPECT_EQ(result.breakStart[0], 32767);
    EXPECT_EQ(result.breakEnd[0], 32769);
    EXPECT_EQ(result.breakStart[1], 40010);
    EXPECT_EQ(result.breakEnd[1], 40012);
}

TEST(TrendMarkerPass, ThePassEndsAtTheEndOfTheData) {
    MarkSeries s(100);
    s.input.showRecovery = true;
    s.input.spo2RecoveryIndex = 30;

    // Each condition is undone before the next one is tried, so that only one can end the pass. A
    // count of 30 means samples 0 to 29 were visited and the marker at 30 was not reached.
    s.times[30].clear();
    EXPECT_TRUE(s.run().markers.empty()) << "empty time text";
    EXPECT_EQ(s.run().samplesVisited, 30);
    s.times[30] = platform::dora::Num2Time(36030);

    // The end sample of a completed range is itself excluded, so its marker is missing.
    s.input.rangeComplete = true;
    s.input.rangeEndSample = 30;
    EXPECT_TRUE(s.run().markers.empty()) << "end of a completed range";
    s.input.rangeComplete = false;

    // Both readings are zero one sample after the marker: samples 0 to 30 are visited, which makes
    // 31.
    s.spo2[31] = 0;
    s.pulse[31] = 0;
    const auto atZero = s.run();
    EXPECT_EQ(markXs(atZero, MarkerKind::Spo2Recovery), std::vector<double>{30})
        << "the sample before SpO2 0 and pulse 0 is still marked";
    EXPECT_EQ(atZero.samplesVisited, 31);
    s.spo2[31] = 97;

    s.input.noValidData = true;
    EXPECT_EQ(s.run().samplesVisited, 0);
}

TEST(TrendMarkerPass, AWindowBeyondTheSeriesEndsWithoutReadingPastIt) {
    MarkSeries s(10);
    s.input.windowFirst = 5;
    s.input.windowSamples = 1000;
    // Sample 9 is the last one and lies at position 9 - 5 = 4. The data ends inside this break,
    // and its end is still recorded.
    s.markRange(9, 9);
    const auto result = s.run();
    EXPECT_EQ(result.samplesVisited, 5);
    EXPECT_EQ(result.breakStart[0], 4);
    EXPECT_EQ(result.breakEnd[0], 4);
}

}  // namespace
