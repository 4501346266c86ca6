#include <gtest/gtest.h>

#include <vector>

#include "graphs/WholeSpanLayout.h"
#include "platform/Dora.h"

namespace {

// Plot times one second apart from 10:00:00.
std::vector<QString> spanTimes(int count) {
    std::vector<QString> times;
    for (int i = 0; i < count; ++i) {
        times.push_back(platform::dora::Num2Time(36000 + i));
    }
    return times;
}

}  // namespace

TEST(WholeSpanLayout, ProtocolAndScaleWidth) {
    const struct {
        int interval;
        graphs::SpanProtocol counts;
    } cases[] = {{1, {720, 180, 360, 180}}, {2, {360, 90, 180, 90}}, {4, {180, 45, 90, 45}}};
    for (const auto& c : cases) {
        const std::optional<graphs::SpanProtocol> p =
            graphs::spanProtocol("3", "6", "3", c.interval);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->total, c.counts.total);
        EXPECT_EQ(p->preRest, c.counts.preRest);
        EXPECT_EQ(p->walk, c.counts.walk);
        EXPECT_EQ(p->recovery, c.counts.recovery);
    }
    EXPECT_FALSE(graphs::spanProtocol("3", "x", "3", 1));
    EXPECT_FALSE(graphs::spanProtocol("3", "6", "3", 0));
    // A longer recording widens the axis; a shorter one leaves the protocol's width.
    EXPECT_EQ(graphs::spanScaleWidth(720, 900), 900);
    EXPECT_EQ(graphs::spanScaleWidth(720, 600), 720);
}

TEST(WholeSpanLayout, TheTestIsFoundByItsWalkStart) {
    const std::vector<QString> times = spanTimes(901);
    const graphs::SpanProtocol p{720, 180, 360, 180};
    const struct {
        graphs::SpanWalkStart start;
        int restStart;
    } cases[] = {
        // 200 s after the first sample.
        {{"10:03:20", "00:03:00", 0}, 20},
        {{" 10:03:20 ", "", 0}, 20},
        // No walk-start clock: the offset from the first position.
        {{"  ", "00:03:00", 0}, 0},
        {{"", "00:03:00", 100}, 100},
        // Before the recording: the rest starts left of the graph.
        {{"09:59:00", "", 0}, -180},
        // After every time: one past the recording.
        {{"11:00:00", "", 0}, 901},
    };
    for (const auto& c : cases) {
        const int ws = graphs::spanWalkStartSeconds(c.start, times);
        EXPECT_EQ(graphs::spanRestStart(ws, times, 900, "3", 1), c.restStart)
            << c.start.clock.toStdString();
    }
    const graphs::SpanBands bands = graphs::spanBands(20, p);
    EXPECT_EQ(bands.restStart, 20);
    EXPECT_EQ(bands.walkStart, 200);
    EXPECT_EQ(bands.walkEnd, 560);
    EXPECT_EQ(bands.restEnd, 740);
}

TEST(WholeSpanLayout, RestMarkersInTheMarkedSeries) {
    const std::vector<int> spo2(100, 97);
    std::vector<int> marked(10, 1);
    std::array<int, 11> starts{0, 30, 50, 0, 70};
    std::array<int, 11> ends{0, 32, 0, 0, 75};
    graphs::spanMarkRests(marked, spo2, 0, 99, 100, 4, starts, ends);
    EXPECT_EQ(marked.size(), 3200u) << "room for the recording and 3000 more";
    EXPECT_EQ(marked[29], 97);
    EXPECT_EQ(marked[30], 355);
    EXPECT_EQ(marked[32], 355);
    EXPECT_EQ(marked[33], 97);
    // A rest without its end is one sample long, and its end is written back.
    EXPECT_EQ(ends[2], 50);
    EXPECT_EQ(marked[50], 355);
    EXPECT_EQ(marked[51], 97);
    // The list ends at the first free start.
    EXPECT_EQ(marked[70], 97);
}
