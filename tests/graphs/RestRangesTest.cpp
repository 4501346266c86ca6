/*
 * Checks the calculations behind the rest range editor on plain vectors, without a window. Ranges
 * holds the ranges made and how many of them are shown: a step back lowers the shown count and
 * restores the measured values, a step forward raises it and marks the samples again. The ranges
 * themselves stay stored in between, which is what makes stepping forward possible. Each step also
 * reports which buttons to switch, which table row to clear and whether to redraw.
 */
#include "graphs/RestRanges.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using graphs::rest::kRestMark;

// Two clock times and a sample interval in seconds, with the number of samples expected between
// them.
struct LengthCase {
    const char* first;
    const char* last;
    int interval;
    int samples;
};

// Every sample 96 except the marked ones.
std::vector<int> restMarkedSeries(int size, std::initializer_list<std::pair<int, int>> ranges) {
    // Both ends of a range are marked, and there is no bounds check: a range must lie within the
    // given size.
    std::vector<int> series(std::size_t(size), 96);
    for (const auto& [first, last] : ranges) {
        for (int i = first; i <= last; ++i) {
            series[std::size_t(i)] = kRestMark;
        }
    }
    return series;
}

std::vector<int> restMarkedIndexes(const std::vector<int>& series) {
    std::vector<int> found;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i] == kRestMark) {
            found.push_back(int(i));
        }
    }
    return found;
}

std::vector<int> restSpan(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) {
        out.push_back(i);
    }
    return out;
}

}  // namespace

TEST(RestRanges, LengthInSamplesComesFromTheTimes) {
    // The time difference is divided by the interval and a half goes to the even number, so 5 s
    // and 7 s at 2 s give 2 and 4. Ordinary rounding up would give 3 for the first.
    const LengthCase cases[] = {
        {"10:00:00", "10:01:00", 2, 30},  // 60 s at 2 s
        {"23:59:40", "00:00:20", 1, 40},  // across midnight
        {"10:00:00", "10:00:00", 1, 0},
        {"10:00:00", "10:00:05", 2, 2},  // 2.5 to the even neighbour
        {"10:00:00", "10:00:07", 2, 4},  // 3.5 to the even neighbour
        {"10:00:00", "10:01:00", 0, 0},  // no interval, no range
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(graphs::rest::lengthSamples(c.first, c.last, c.interval), c.samples)
            << c.first << " " << c.last << " at " << c.interval;
    }
}

TEST(RestRanges, TableTextsFromTheReadout) {
    // The read-out has a full-width colon, the start text a plain one. Only the time behind the
    // underscore counts, not the phase name before it.
    EXPECT_EQ(graphs::rest::startText("   歩行中 _ 04：30"), "( 04:30 )");
    EXPECT_EQ(graphs::rest::startText("休憩範囲 _ 00：00"), "( 00:00 )");
    EXPECT_EQ(graphs::rest::lengthText("休憩範囲 _ 01：05"), "01分05秒");
    EXPECT_EQ(graphs::rest::lengthText("休憩範囲 _ 12：40"), "12分40秒");
}

TEST(RestRanges, StartSampleIsTheFirstWithThatTimeOrZero) {
    const std::vector<QString> times{"09:59:59", "10:00:00", "10:00:01", "10:00:01", "10:00:02"};
    // Samples 2 and 3 share this time, and the earlier one is taken. The last argument is the
    // highest index searched, so the time at index 4 isn't found with a limit of 3, and 0 is
    // returned.
    EXPECT_EQ(graphs::rest::startSample(times, "10:00:01", 4), 2);
    EXPECT_EQ(graphs::rest::startSample(times, "10:00:02", 3), 0);  // beyond the window
    EXPECT_EQ(graphs::rest::startSample(times, "11:00:00", 99), 0);
}

TEST(RestRanges, StepButtonsByRangesMade) {
    struct Case {
        int made;
        // An empty optional carries no new state for the button, which is different from switching
        // it off.
        std::optional<bool> back;
        std::optional<bool> forward;
    };
    const Case cases[] = {{0, false, false},       {1, true, false}, {2, true, std::nullopt},
                          {9, true, std::nullopt}, {10, {}, {}},     {11, true, false}};
    for (const Case& c : cases) {
        const graphs::rest::StepButtons b = graphs::rest::stepButtonsFor(c.made);
        EXPECT_EQ(b.back, c.back) << c.made;
        EXPECT_EQ(b.forward, c.forward) << c.made;
    }
}

TEST(RestRanges, MarkingStopsBeforeTheLastSample) {
    std::vector<int> marked(20, 96);
    // The limit of 18 cuts the range although the series goes on to index 19, and sample 18 itself
    // stays unmarked.
    graphs::rest::markRange(marked, 15, 30, 18);
    EXPECT_EQ(restMarkedIndexes(marked), restSpan(15, 17));
}

// Three ranges edge to edge: taking the last back must leave its neighbour whole.
TEST(RestRanges, StepsBackAndForthTouchOnlyTheirRange) {
    const std::vector<int> spo2(60, 96);
    std::vector<int> marked = restMarkedSeries(60, {{10, 20}, {21, 30}, {31, 40}});
    graphs::rest::Ranges r;
    r.count = r.made = 3;
    r.start = {0, 10, 21, 31};
    r.end = {0, 20, 30, 40};

    graphs::rest::StepOutcome out = graphs::rest::stepBack(r, marked, spo2);
    EXPECT_EQ(r.count, 2);
    EXPECT_TRUE(out.redraw);
    // The cleared row counts from 0, so range 3 has row 2.
    EXPECT_EQ(out.clearedRow, 2);
    EXPECT_EQ(out.buttons.forward, true);
    EXPECT_FALSE(out.buttons.back.has_value());
    // Sample 30 must keep its mark, since the range taken back begins right behind it at 31.
    EXPECT_EQ(restMarkedIndexes(marked), restSpan(10, 30));

    out = graphs::rest::stepBack(r, marked, spo2);
    EXPECT_EQ(restMarkedIndexes(marked), restSpan(10, 20));
    out = graphs::rest::stepBack(r, marked, spo2);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(out.buttons.back, false);
    EXPECT_TRUE(restMarkedIndexes(marked).empty());
    // Nothing left to take back.
    out = graphs::rest::stepBack(r, marked, spo2);
    // With a count of 0 the step changes nothing, asks for no redraw and leaves the count from
    // going negative.
    EXPECT_FALSE(out.redraw);
    EXPECT_EQ(out.buttons.back, false);
    EXPECT_EQ(r.count, 0);

    out = graphs::rest::stepForward(r, marked, 59);
    // The count can rise again because made is still 3. Forward stays open until the count reaches
    // it, two steps later.
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(out.buttons.back, true);
    EXPECT_FALSE(out.buttons.forward.has_value());
    EXPECT_FALSE(out.clearedRow.has_value());
    graphs::rest::stepForward(r, marked, 59);
    out = graphs::rest::stepForward(r, marked, 59);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(out.buttons.forward, false);
    EXPECT_EQ(restMarkedIndexes(marked), restSpan(10, 40));
    // The stored ranges never change.
    EXPECT_EQ(r.start[3], 31);
    EXPECT_EQ(r.end[3], 40);
}

TEST(RestRanges, StepsAtTheTenthRange) {
    std::vector<int> marked(200, 96);
    graphs::rest::Ranges r;
    r.made = 10;
    r.count = 9;
    // Indexes run from 1 to 10, so range n covers 10n to 10n + 5 and range 10 covers 100 to 105.
    for (int n = 1; n <= 10; ++n) {
        r.start[std::size_t(n)] = n * 10;
        r.end[std::size_t(n)] = n * 10 + 5;
    }
    graphs::rest::StepOutcome out = graphs::rest::stepForward(r, marked, 199);
    EXPECT_EQ(r.count, 10);
    EXPECT_EQ(out.buttons.forward, false);
    // The first nine ranges were never marked in this series, so finding only the tenth shows that
    // a step marks its own range alone.
    EXPECT_EQ(restMarkedIndexes(marked), restSpan(100, 105));
    out = graphs::rest::stepBack(r, marked, std::vector<int>(200, 96));
    EXPECT_EQ(r.count, 9);
    EXPECT_FALSE(out.clearedRow.has_value());  // ranges 6 to 10 have no table row
}

TEST(RestRanges, LoadedMarksStopAtTheFirstEmptyRange) {
    std::vector<int> spo2(30, 96);
    // A value unlike its neighbours, to show that unmarked samples are copied from the measured
    // series.
    spo2[3] = 254;
    std::vector<int> marked(10, 0);
    graphs::rest::Ranges r;
    r.count = 3;
    r.start = {0, 5, 0, 20};
    r.end = {0, 8, 0, 25};
    graphs::rest::loadMarks(marked, spo2, r, 29, 29);
    // The old ten elements are replaced: with 29 and 29 the series gets 29 + 29 + 1 = 59. The size
    // is asserted first because the lines below index into it.
    ASSERT_EQ(marked.size(), 59u);
    EXPECT_EQ(restMarkedIndexes(marked), restSpan(5, 8));
    EXPECT_EQ(marked[3], 254);
    EXPECT_EQ(marked[29], 96);

    // A record whose range reaches past the series marks what there is.
    r.count = 1;
    r.start = {0, 50, 0, 0};
    r.end = {0, 500, 0, 0};
    graphs::rest::loadMarks(marked, spo2, r, 29, 29);
    // The end of 500 is cut to 58, the last index. The marks 5 to 8 of the first load are gone, as
    // each load starts from the measured values.
    EXPECT_EQ(restMarkedIndexes(marked), restSpan(50, 58));
}
