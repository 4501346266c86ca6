#include <gtest/gtest.h>

#include <QTime>
#include <algorithm>
#include <array>
#include <vector>

#include "longrec/LongRecRuns.h"
#include "longrec/LongRecStatsText.h"
#include "store/PlotArray.h"
#include "store/SharedClock.h"

namespace {

using longrec::RunDirection;

// Sample times one second apart from midnight, for `count` samples; none after them.
std::vector<QString> runsTimes(size_t count) {
    std::vector<QString> times(count + 10);
    for (size_t i = 0; i < count; ++i) {
        times[i] = QTime(0, 0).addSecs(int(i)).toString(QStringLiteral("hh:mm:ss"));
    }
    return times;
}

std::vector<int> runsPadded(std::vector<int> values) {
    values.resize(values.size() + 10, 0);
    return values;
}

// 97 at indexes 0..11, a fall 96..87 at 12..21, then 90.
std::vector<int> fallOfNine() {
    std::vector<int> s(12, 97);
    for (int v = 96; v >= 87; --v) {
        s.push_back(v);
    }
    s.push_back(90);
    return s;
}

// A 60-sample night at 1 s: 97 until index 19, a fall 96..82 at 20..34, 97 again from 35.
std::vector<int> sixtySamples() {
    std::vector<int> s(20, 97);
    for (int v = 96; v >= 82; --v) {
        s.push_back(v);
    }
    s.resize(60, 97);
    return s;
}

TEST(LongRecRuns, WindowFollowsTheSamplingInterval) {
    const int expected[][2] = {{1, 9}, {2, 5}, {3, 0},  {4, 3},  {5, 2},
                               {6, 2}, {7, 0}, {11, 0}, {12, 2}, {13, 0}};
    for (const auto& c : expected) {
        EXPECT_EQ(longrec::declineWindow(c[0]), c[1]) << c[0];
    }
}

// The run starts at the last sample of the plateau that ended the run before it; its length,
// first and last value, and the deepest run with the index its time is read from.
TEST(LongRecRuns, DeclineRunIsStoredAtTheSampleThatEndedThePlateau) {
    const std::vector<int> s = runsPadded(fallOfNine());
    const auto pass = longrec::declineRuns(s, runsTimes(23), 0, 22, 1, 9);
    EXPECT_EQ(pass.runs.lengthAt(11), 10);
    EXPECT_EQ(pass.runs.first[11], 96);
    EXPECT_EQ(pass.runs.last[11], 87);
    EXPECT_EQ(pass.runs.fallAt(11), 9);
    for (const int i : {1, 9, 10, 12, 22}) {
        EXPECT_EQ(pass.runs.lengthAt(i), 0) << i;
    }
    EXPECT_EQ(pass.longest, 10);
    EXPECT_EQ(pass.depth, 9);
    EXPECT_EQ(pass.depthLength, 10);
    EXPECT_EQ(pass.depthIndex, 11);
}

TEST(LongRecRuns, SixtySampleNightHasOneDesaturation) {
    const std::vector<int> s = runsPadded(sixtySamples());
    auto pass = longrec::declineRuns(s, runsTimes(60), 0, 59, 1, 9);
    EXPECT_EQ(pass.runs.lengthAt(19), 15);
    EXPECT_EQ(pass.runs.fallAt(19), 14);
    // The return to 97 holds a flat stretch shorter than the window: a run without a fall.
    EXPECT_EQ(pass.runs.lengthAt(35), 8);
    EXPECT_EQ(pass.runs.fallAt(35), 0);
    EXPECT_EQ(pass.depth, 14);
    EXPECT_EQ(pass.depthLength, 15);
    EXPECT_EQ(pass.depthIndex, 19);

    const auto shown = longrec::qualifyDeclines(pass.runs, pass.longest, 0, 60, 1, 10, 4);
    ASSERT_EQ(shown.bars.size(), 1u);
    EXPECT_EQ(shown.bars[0].index, 19);
    EXPECT_EQ(shown.bars[0].barLength, 15);
    EXPECT_TRUE(shown.bars[0].longest);
    EXPECT_EQ(shown.longestLength, 15);
    EXPECT_EQ(shown.longestFall, 14);
    EXPECT_EQ(shown.longestTimeIndex, 21);

    const struct {
        int width;
        int threshold;
        int count;
        qint64 samples;
    } rows[] = {{10, 4, 1, 15}, {10, 14, 1, 15}, {10, 15, 0, 0}, {15, 4, 1, 15}, {16, 4, 0, 0}};
    for (const auto& r : rows) {
        const auto totals =
            longrec::countRuns(pass.runs, 0, 59, 1, r.width, r.threshold, RunDirection::Decline);
        EXPECT_EQ(totals.count, r.count) << r.width << " " << r.threshold;
        EXPECT_EQ(totals.samples, r.samples) << r.width << " " << r.threshold;
    }
}

// A stretch of the sixty-sample night shows only the runs it holds: the run at 19 (15 samples
// falling 14) and the one at 35 (8 samples, no fall). At a width of no time every index of the
// stretch is shown, a run or not.
TEST(LongRecRuns, AStretchShowsTheRunsItHolds) {
    const std::vector<int> s = runsPadded(sixtySamples());
    const auto pass = longrec::declineRuns(s, runsTimes(60), 0, 59, 1, 9);
    const struct {
        int first, last, width, minFall;
        std::vector<int> bars;
        int longestTimeIndex;
    } cases[] = {
        {20, 60, 10, 4, {}, -1},
        {0, 19, 10, 4, {19}, 21},
        {19, 19, 10, 4, {19}, 21},
        {-5, 100, 8, 0, {19, 35}, 21},
        {20, 59, 8, 0, {35}, 37},
        {36, 59, 1, 0, {}, -1},
        {33, 37, 0, 0, {33, 34, 35, 36, 37}, 37},
    };
    for (const auto& c : cases) {
        const auto shown = longrec::qualifyDeclines(pass.runs, pass.longest, c.first, c.last, 1,
                                                    c.width, c.minFall);
        std::vector<int> bars;
        for (const longrec::DeclineBar& bar : shown.bars) {
            bars.push_back(bar.index);
        }
        EXPECT_EQ(bars, c.bars) << c.first << ".." << c.last << " " << c.width;
        EXPECT_EQ(shown.longestTimeIndex, c.longestTimeIndex) << c.first << ".." << c.last;
    }
}

// The three rows of a table counted in one pass, on the sixty-sample night (runs at 19: 15
// samples falling 14; at 35: 8 samples without a fall). At a width of 0 s every index of 0..59
// counts for a threshold of 0, a run or not: 60 counts over 15 + 8 samples.
TEST(LongRecRuns, ThreeRowsAreCountedTogether) {
    const std::vector<int> s = runsPadded(sixtySamples());
    const auto pass = longrec::declineRuns(s, runsTimes(60), 0, 59, 1, 9);
    const struct {
        int width;
        std::array<int, 3> thresholds;
        std::array<int, 3> counts;
        std::array<qint64, 3> samples;
    } cases[] = {{10, {4, 14, 15}, {1, 1, 0}, {15, 15, 0}},
                 {0, {0, 14, 15}, {60, 1, 0}, {23, 15, 0}}};
    for (const auto& c : cases) {
        const auto rows = longrec::countRunRows(pass.runs, 0, 59, 1, c.width, c.thresholds,
                                                RunDirection::Decline);
        for (size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(rows[r].count, c.counts[r]) << c.width << " " << r;
            EXPECT_EQ(rows[r].samples, c.samples[r]) << c.width << " " << r;
        }
    }
}

// A run of exactly the counted width is drawn and counted alike. 97 at 0..11, 96 down to 87 at
// 12..21, 90 at 22, then 97 up to 60 samples at 1 s; width 10 s, drops 4, 5 and 10, no mask, so
// T = 60 s. The run at 11 holds 12..21: 10 samples, a fall of 96 - 87 = 9. Rows I and II count
// it: 10 s, 10 / 60 = 16.67 %, 1 run; row III (10) does not. The return to 97 at 23 is a run of
// 8 samples without a fall.
TEST(LongRecRuns, ARunOfExactlyTheWidthIsCounted) {
    std::vector<int> s = fallOfNine();
    s.resize(60, 97);
    s = runsPadded(s);
    const auto pass = longrec::declineRuns(s, runsTimes(60), 0, 59, 1, 9);
    const auto shown = longrec::qualifyDeclines(pass.runs, pass.longest, 0, 60, 1, 10, 4);
    ASSERT_EQ(shown.bars.size(), 1u);
    EXPECT_EQ(shown.bars[0].barLength, 10);
    EXPECT_EQ(longrec::shortDuration(qint64(shown.longestLength) * 1), QStringLiteral("00分10秒"));
    EXPECT_EQ(shown.longestFall, 9);

    const struct {
        int drop;
        const char* total;
        const char* share;
        int count;
    } rows[] = {{4, "00分10秒", "16.67 %", 1},
                {5, "00分10秒", "16.67 %", 1},
                {10, "00分00秒", "0.00 %", 0}};
    for (const auto& r : rows) {
        const auto totals =
            longrec::countRuns(pass.runs, 0, 59, 1, 10, r.drop, RunDirection::Decline);
        EXPECT_EQ(totals.count, r.count) << r.drop;
        EXPECT_EQ(longrec::longDuration(totals.samples), QString::fromUtf8(r.total)) << r.drop;
        EXPECT_EQ(longrec::shareText(totals.samples, 60), QString::fromUtf8(r.share)) << r.drop;
    }
}

// Where a run ends and where it goes on, at 1 s (window 9) unless a case says otherwise.
TEST(LongRecRuns, WhatEndsADeclineRun) {
    const struct {
        const char* name;
        std::vector<int> tail;
        int window;
        int length;
        int fall;
    } cases[] = {
        {"short plateau stays inside", {96, 96, 96, 95}, 9, 4, 1},
        {"one point up ends it", {96, 95, 96, 95}, 9, 2, 1},
        {"missing sample is stepped over", {96, 255, 94, 93}, 9, 3, 3},
        {"missing value before counts as higher", {96, 254, 97}, 9, 2, -1},
        {"no window, no run", {96, 95, 94, 93}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<int> s(10, 97);
        s.insert(s.end(), c.tail.begin(), c.tail.end());
        const size_t n = s.size();
        s = runsPadded(s);
        const auto pass = longrec::declineRuns(s, runsTimes(n), 0, int(n) - 1, 1, c.window);
        EXPECT_EQ(pass.runs.lengthAt(9), c.length) << c.name;
        EXPECT_EQ(pass.longest, c.length) << c.name;
        if (c.length > 0) {
            EXPECT_EQ(pass.runs.fallAt(9), c.fall) << c.name;
        }
    }
}

TEST(LongRecRuns, PassEndsAtTheFirstSampleWithoutTime) {
    const std::vector<int> s = runsPadded(fallOfNine());
    const auto pass = longrec::declineRuns(s, runsTimes(16), 0, 22, 1, 9);
    EXPECT_EQ(pass.runs.lengthAt(11), 4);
    EXPECT_EQ(pass.runs.last[11], 93);
}

// Where a pass stops, read from the texts themselves: the first index from `first` on, up to
// `last` and within the series, without a time.
int timedEndOfTexts(const std::vector<QString>& times, int first, int last) {
    if (first < 0) {
        return first;
    }
    int i = first;
    while (i <= last && i < int(times.size()) && !times[size_t(i)].isEmpty()) {
        ++i;
    }
    return i;
}

// The times of a loaded file, whose writer noted the stretch of shared clock texts it made,
// with texts of their own and empty ones before, inside and after it, and writes after the note
// that leave no note for the reader.
TEST(LongRecRuns, APassStopsAtTheFirstEmptyTimeWhereverTheClockNoteLies) {
    struct Case {
        const char* name;
        int size;
        // The noted stretch of the shared clock texts, a second apart from midnight on.
        std::size_t noteFirst;
        std::size_t noteCount;
        std::vector<int> own;
        std::vector<int> empties;
        // Emptied after the note was taken, which leaves the reader without it.
        int emptiedLater;
        int first;
        int last;
    };
    const std::vector<Case> cases = {
        {"a day, all noted", 86400, 0, 86400, {}, {}, -1, 0, 86399},
        {"a day, a pass over part of it", 86400, 0, 86400, {}, {}, -1, 5000, 60001},
        {"a day, the last past the series", 86400, 0, 86400, {}, {}, -1, 10, 90000},
        {"twelve minutes", 720, 0, 720, {}, {}, -1, 0, 719},
        {"own texts before and after the note", 720, 100, 500, {3, 99, 600, 719}, {}, -1, 0, 719},
        {"an empty time before the note", 720, 100, 500, {}, {57}, -1, 0, 719},
        {"an empty time after the note", 720, 100, 500, {}, {650}, -1, 0, 719},
        {"an empty time after the note, past the last", 720, 100, 500, {}, {650}, -1, 0, 640},
        {"a pass begun inside the note", 720, 100, 500, {}, {50, 611}, -1, 300, 719},
        {"a pass ending inside the note", 720, 100, 500, {}, {}, -1, 0, 400},
        {"a pass after the note", 720, 100, 500, {}, {}, -1, 650, 719},
        {"empty times right at the note's ends", 720, 100, 500, {}, {99, 600}, -1, 100, 719},
        {"the note dropped by an emptied time inside it", 720, 100, 500, {}, {}, 345, 0, 719},
        {"the note dropped, a pass from past the emptied time", 720, 0, 720, {}, {}, 345, 346, 719},
        {"a pass begun before the series", 720, 0, 720, {}, {}, -1, -3, 719},
        {"a pass begun past the series", 720, 0, 720, {}, {}, -1, 800, 900},
        {"no note", 720, 0, 0, {5}, {700}, -1, 0, 719},
    };
    for (const Case& c : cases) {
        std::vector<QString> texts(size_t(c.size));
        for (int i = 0; i < c.size; ++i) {
            texts[size_t(i)] = store::clockTextOf(i);
        }
        for (const int i : c.own) {
            texts[size_t(i)] = QTime(1, 2, 3).addSecs(i).toString(QStringLiteral("hh:mm:ss"));
        }
        for (const int i : c.empties) {
            texts[size_t(i)] = QString();
        }
        store::PlotArray<QString> times;
        times.assign(size_t(c.size), QString());
        for (int i = 0; i < c.size; ++i) {
            times[size_t(i)] = texts[size_t(i)];
        }
        times.noteClocks({c.noteFirst, c.noteCount, int(c.noteFirst), 1});
        if (c.emptiedLater >= 0) {
            texts[size_t(c.emptiedLater)] = QString();
            times[size_t(c.emptiedLater)] = QString();
        }
        EXPECT_EQ(longrec::timedEnd(times.heldSpan(), c.first, c.last, times.knownClocks()),
                  timedEndOfTexts(texts, c.first, c.last))
            << c.name;
    }
}

// The first run of a pass is stored at the view start, whatever index the pass begins at.
TEST(LongRecRuns, FirstRunIsStoredAtTheStartReference) {
    const std::vector<int> s = runsPadded({97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, 85});
    const auto pass = longrec::declineRuns(s, runsTimes(13), 1, 12, 5, 9);
    EXPECT_EQ(pass.runs.lengthAt(5), 3);
    EXPECT_EQ(pass.runs.first[5], 87);
    EXPECT_EQ(pass.runs.last[5], 85);
}

TEST(LongRecRuns, RiseRunsBeginAfterAFallOrAPlateau) {
    const std::vector<int> p = runsPadded({70, 70, 70, 72, 75, 80, 85, 80, 79, 79, 79});
    const auto pass = longrec::riseRuns(p, runsTimes(11), 0, 10, 1);
    EXPECT_EQ(pass.runs.lengthAt(2), 4);
    EXPECT_EQ(pass.runs.first[2], 70);
    EXPECT_EQ(pass.runs.last[2], 80);
    EXPECT_EQ(pass.runs.climbAt(2), 10);
    EXPECT_EQ(pass.runs.lengthAt(6), 1);
    EXPECT_EQ(pass.depth, 10);
    EXPECT_EQ(pass.depthLength, 4);
    EXPECT_EQ(pass.depthIndex, 1);

    const int thresholds[][3] = {{4, 10, 1}, {5, 10, 0}, {4, 11, 0}};
    for (const auto& t : thresholds) {
        EXPECT_EQ(longrec::countRuns(pass.runs, 0, 10, 1, t[0], t[1], RunDirection::Rise).count,
                  t[2])
            << t[0] << " " << t[1];
    }
}

// A run that begins at the start reference's index takes its row and keeps the larger climb; a
// start reference past the later runs is listed in order with them.
TEST(LongRecRuns, ALaterRunAtTheStartReferenceTakesItsRow) {
    // From index 2: a climb of 20 until the fall after 91 at 4, a climb of 7 until the fall after
    // 99 at 8, then single samples.
    const std::vector<int> p = runsPadded({60, 60, 70, 90, 91, 89, 90, 96, 99, 84});
    struct Case {
        int startRef;
        std::vector<int> indexes;
        int climbAtFour;
    };
    const Case cases[] = {{4, {4, 8, 9}, 20}, {20, {4, 8, 9, 20}, 7}};
    for (const Case& c : cases) {
        const auto pass = longrec::riseRuns(p, runsTimes(10), 0, 9, c.startRef);
        EXPECT_EQ(std::vector<int>(pass.runs.runIndexes.begin(), pass.runs.runIndexes.end()),
                  c.indexes)
            << c.startRef;
        EXPECT_EQ(pass.runs.lengthAt(4), 4) << c.startRef;
        EXPECT_EQ(pass.runs.first[4], 91) << c.startRef;
        EXPECT_EQ(pass.runs.last[4], 96) << c.startRef;
        EXPECT_EQ(pass.runs.climbAt(4), c.climbAtFour) << c.startRef;
        EXPECT_EQ(pass.runs.lengthAt(8), 1) << c.startRef;
        EXPECT_EQ(pass.runs.lengthAt(3), 0) << c.startRef;
        EXPECT_EQ(pass.longest, 4) << c.startRef;
        EXPECT_EQ(pass.depth, 20) << c.startRef;
        EXPECT_EQ(pass.depthLength, 2) << c.startRef;
        EXPECT_EQ(pass.depthIndex, 1) << c.startRef;
    }
    const auto late = longrec::riseRuns(p, runsTimes(10), 0, 9, 20);
    EXPECT_EQ(late.runs.lengthAt(20), 2);
    EXPECT_EQ(late.runs.climbAt(20), 20);
}

TEST(LongRecRuns, InvalidPulseRatesJoinNoRiseRun) {
    const std::vector<int> p = runsPadded({70, 70, 70, 20, 254, 72, 255, 74, 80});
    const auto pass = longrec::riseRuns(p, runsTimes(9), 0, 8, 1);
    EXPECT_EQ(pass.runs.lengthAt(2), 3);
    EXPECT_EQ(pass.runs.last[2], 74);
}

// The fall shown beside the longest shown run is that run's own, whatever the runs before it
// fell; equal lengths keep the earlier run; the pass's longest run is highlighted. Runs at 2 (12
// samples, 96 to 90), 10 (12, 96 to 86), 20 (14, 96 to 92) and 30 (9, 96 to 80): the longest
// is the one at 20, which fell 4, also when a stretch leaves out the runs before it.
TEST(LongRecRuns, LongestShownRunKeepsTheEarlierOfEqualLengths) {
    longrec::RunTable runs(40);
    const int table[][4] = {{2, 12, 96, 90}, {10, 12, 96, 86}, {20, 14, 96, 92}, {30, 9, 96, 80}};
    for (const auto& r : table) {
        runs.length[size_t(r[0])] = r[1];
        runs.first[size_t(r[0])] = r[2];
        runs.last[size_t(r[0])] = r[3];
    }
    const auto shown = longrec::qualifyDeclines(runs, 14, 0, 39, 1, 10, 4);
    ASSERT_EQ(shown.bars.size(), 3u);
    EXPECT_FALSE(shown.bars[0].longest);
    EXPECT_TRUE(shown.bars[2].longest);
    EXPECT_EQ(shown.longestLength, 14);
    EXPECT_EQ(shown.longestTimeIndex, 22);
    EXPECT_EQ(shown.longestFall, 4);
    for (const int first : {3, 11, 20}) {
        const auto stretch = longrec::qualifyDeclines(runs, 14, first, 39, 1, 10, 4);
        EXPECT_EQ(stretch.longestTimeIndex, 22) << first;
        EXPECT_EQ(stretch.longestFall, 4) << first;
    }
    // Of the two runs of 12 the earlier one is kept, with its own fall.
    const auto earlier = longrec::qualifyDeclines(runs, 14, 0, 19, 1, 10, 4);
    EXPECT_EQ(earlier.longestTimeIndex, 4);
    EXPECT_EQ(earlier.longestFall, 6);
    // Showing a run leaves its length: both runs of 12 still reach 12 seconds.
    EXPECT_EQ(runs.lengthAt(2), 12);
    EXPECT_EQ(longrec::countRuns(runs, 0, 39, 1, 12, 4, RunDirection::Decline).count, 3);
}

// A rise is a climb from the run's lowest point to a later highest point. Pulse 70 at 0..2 (a
// plateau begins the run at 2), 71..86 at 3..18: 17 samples climbing 16 bpm. At 19 a top of 100
// falls to 70 at 20 and 21; that run spans 30 bpm but falls. The deepest rise is 16 over 17 s,
// read at 18 - 17 = 1, the sample before the climb began.
TEST(LongRecRuns, AFallIsNoRise) {
    std::vector<int> p = {70, 70, 70};
    for (int v = 71; v <= 86; ++v) {
        p.push_back(v);
    }
    p.insert(p.end(), {100, 70, 70, 70, 70});
    const size_t n = p.size();
    p = runsPadded(p);
    const auto pass = longrec::riseRuns(p, runsTimes(n), 0, int(n) - 1, 1);
    EXPECT_EQ(pass.runs.lengthAt(2), 17);
    EXPECT_EQ(pass.runs.climbAt(2), 16);
    EXPECT_EQ(pass.runs.lengthAt(19), 3);
    EXPECT_EQ(pass.runs.climbAt(19), 0);
    EXPECT_EQ(pass.depth, 16);
    EXPECT_EQ(longrec::shortDuration(qint64(pass.depthLength) * 1), QStringLiteral("00分17秒"));
    EXPECT_EQ(pass.depthIndex, 1);
    EXPECT_EQ(longrec::countRuns(pass.runs, 0, int(n) - 1, 1, 17, 16, RunDirection::Rise).count, 1);
}

// The storage a shorter pass leaves past its end holds no earlier run when a later pass grows
// into it again, nor does that of a table filled by hand. The long series is 96 with a fall
// 95..87 at 130..138: one run at 129, where the plateau before it restarts, of 9 samples falling
// by 8. A flat series of 150 then has no run anywhere.
TEST(LongRecRuns, ATableGrownAgainHoldsNoEarlierRun) {
    std::vector<int> late(130, 96);
    for (int v = 95; v >= 87; --v) {
        late.push_back(v);
    }
    late.resize(150, 96);
    const std::vector<int> flat = runsPadded(std::vector<int>(150, 96));
    longrec::RunPass afterShorter;
    longrec::declineRunsInto(afterShorter, runsPadded(late), runsTimes(150), 0, 149, 1, 9);
    ASSERT_EQ(afterShorter.runs.lengthAt(129), 9);
    ASSERT_EQ(afterShorter.runs.fallAt(129), 8);
    longrec::declineRunsInto(afterShorter, runsPadded(fallOfNine()), runsTimes(23), 0, 22, 1, 9);
    longrec::declineRunsInto(afterShorter, flat, runsTimes(150), 0, 149, 1, 9);

    longrec::RunPass afterHand;
    afterHand.runs = longrec::RunTable(300);
    for (const int i : {19, 129, 280}) {
        afterHand.runs.length[std::size_t(i)] = 15;
        afterHand.runs.first[std::size_t(i)] = 96;
        afterHand.runs.last[std::size_t(i)] = 82;
        afterHand.runs.climb[std::size_t(i)] = 14;
    }
    longrec::declineRunsInto(afterHand, runsPadded(fallOfNine()), runsTimes(23), 0, 22, 1, 9);
    longrec::declineRunsInto(afterHand, flat, runsTimes(150), 0, 149, 1, 9);

    for (const longrec::RunPass* pass : {&afterShorter, &afterHand}) {
        for (int i = 0; i < 300; ++i) {
            EXPECT_EQ(pass->runs.lengthAt(i), 0) << i;
            EXPECT_EQ(pass->runs.fallAt(i), 0) << i;
            EXPECT_EQ(pass->runs.climbAt(i), 0) << i;
        }
        EXPECT_EQ(pass->longest, 0);
    }
}

// A pass into the tables of an earlier, longer pass finds only its own runs: the sixty-sample
// night's runs at 19 and 35 and its deepest fall of 14 are gone once the fall of nine over
// 12..21 (a run of 10 at 11) is passed; a rise pass likewise drops the 16 bpm climb at 2 for the
// 10 bpm climb of the shorter series.
TEST(LongRecRuns, APassIntoKeptTablesFindsOnlyItsOwnRuns) {
    longrec::RunPass decline;
    const std::vector<int> night = runsPadded(sixtySamples());
    longrec::declineRunsInto(decline, night, runsTimes(60), 0, 59, 1, 9);
    ASSERT_EQ(decline.runs.lengthAt(19), 15);
    const std::vector<int> fall = runsPadded(fallOfNine());
    longrec::declineRunsInto(decline, fall, runsTimes(23), 0, 22, 1, 9);
    EXPECT_EQ(decline.runs.length.size(),
              longrec::declineRuns(fall, runsTimes(23), 0, 22, 1, 9).runs.length.size());
    for (const int i : {19, 35}) {
        EXPECT_EQ(decline.runs.lengthAt(i), 0) << i;
        EXPECT_EQ(decline.runs.fallAt(i), 0) << i;
    }
    EXPECT_EQ(decline.runs.lengthAt(11), 10);
    EXPECT_EQ(decline.runs.fallAt(11), 9);
    EXPECT_EQ(decline.longest, 10);
    EXPECT_EQ(decline.depth, 9);
    EXPECT_EQ(decline.depthIndex, 11);

    std::vector<int> climb = {70, 70, 70};
    for (int v = 71; v <= 86; ++v) {
        climb.push_back(v);
    }
    climb.insert(climb.end(), {100, 70, 70, 70, 70});
    longrec::RunPass rise;
    longrec::riseRunsInto(rise, runsPadded(climb), runsTimes(climb.size()), 0,
                          int(climb.size()) - 1, 1);
    ASSERT_EQ(rise.depth, 16);
    const std::vector<int> shorter = runsPadded({70, 70, 70, 72, 75, 80, 85, 80, 79, 79, 79});
    longrec::riseRunsInto(rise, shorter, runsTimes(11), 0, 10, 1);
    EXPECT_EQ(rise.runs.lengthAt(2), 4);
    EXPECT_EQ(rise.runs.climbAt(2), 10);
    EXPECT_EQ(rise.runs.lengthAt(19), 0);
    EXPECT_EQ(rise.depth, 10);
    EXPECT_EQ(rise.depthLength, 4);
    EXPECT_EQ(rise.depthIndex, 1);
}

// Passes one after another into the same kept tables: each leaves its own rows alone, every other
// index of all four columns at zero, and its runs listed in order.
// Rise: a falling staircase begins a run at each of 2..9. A climb 61..63 then stays with the run
// at the start reference 1 until 64 falls to 50, and that pass ends at 6, which has no time. A
// climb of 2 from 70 then ends before 80 falls away; each later sample begins its own run, the
// one at the start reference 5 taking its row and keeping the climb of 2; with the start
// reference at 30 the first run is listed after the later ones.
// Decline: the night's runs at 19 and 35, then the plateau of 97 restarts a run of no sample at
// each of 9..11 and the pass ends at 15, which has no time: the fall 96..94 of three samples.
TEST(LongRecRuns, PassesIntoOneKeptTableLeaveOnlyTheirOwnRows) {
    struct Row {
        int index, length, first, last, climb;
    };
    struct Pass {
        bool rise;
        std::vector<int> values;
        std::size_t timed;
        int last, startRef;
        std::vector<Row> rows;
        int longest, depth, depthLength, depthIndex;
    };
    const std::vector<int> climbThenFall = {60, 60, 70, 72, 80, 75, 70};
    const std::vector<Row> laterRuns = {{4, 1, 80, 80, 0}, {5, 1, 75, 75, 0}, {6, 1, 70, 70, 0}};
    const auto withFirst = [&](int index) {
        std::vector<Row> rows = laterRuns;
        rows.push_back({index, 2, 70, 72, 2});
        std::sort(rows.begin(), rows.end(),
                  [](const Row& a, const Row& b) { return a.index < b.index; });
        return rows;
    };
    const Pass passes[] = {
        {true,
         {60, 60, 95, 90, 85, 80, 75, 70, 65, 62},
         10,
         9,
         1,
         {{2, 1, 95, 95, 0},
          {3, 1, 90, 90, 0},
          {4, 1, 85, 85, 0},
          {5, 1, 80, 80, 0},
          {6, 1, 75, 75, 0},
          {7, 1, 70, 70, 0},
          {8, 1, 65, 65, 0},
          {9, 1, 62, 62, 0}},
         1,
         0,
         1,
         8},
        {true,
         {60, 60, 61, 62, 63, 64, 50, 50, 50, 50},
         6,
         9,
         1,
         {{1, 3, 61, 63, 2}, {5, 1, 64, 64, 0}},
         3,
         2,
         3,
         1},
        {true,
         climbThenFall,
         7,
         6,
         5,
         {{4, 1, 80, 80, 0}, {5, 1, 75, 75, 2}, {6, 1, 70, 70, 0}},
         2,
         2,
         2,
         1},
        {true, climbThenFall, 7, 6, 30, withFirst(30), 2, 2, 2, 1},
        // A table that shrinks below an earlier run, then grows past it again.
        {true, climbThenFall, 7, 6, 150, withFirst(150), 2, 2, 2, 1},
        {true, climbThenFall, 7, 6, 1, withFirst(1), 2, 2, 2, 1},
        {true, climbThenFall, 7, 120, 1, withFirst(1), 2, 2, 2, 1},
        {false,
         sixtySamples(),
         60,
         59,
         1,
         {{19, 15, 96, 82, 14}, {35, 8, 97, 97, 0}},
         15,
         14,
         15,
         19},
        {false, fallOfNine(), 15, 22, 1, {{11, 3, 96, 94, 2}}, 3, 2, 3, 11},
    };
    const auto cell = [](const longrec::RunColumn& column, int i) {
        return i < int(column.size()) ? column[std::size_t(i)] : 0;
    };
    longrec::RunPass rise;
    longrec::RunPass decline;
    int step = 0;
    for (const Pass& c : passes) {
        SCOPED_TRACE(step++);
        longrec::RunPass& pass = c.rise ? rise : decline;
        const std::vector<QString> times = runsTimes(c.timed);
        if (c.rise) {
            longrec::riseRunsInto(pass, runsPadded(c.values), times, 0, c.last, c.startRef);
        } else {
            longrec::declineRunsInto(pass, runsPadded(c.values), times, 0, c.last, c.startRef, 9);
        }
        std::vector<int> indexes;
        for (int i = 0; i < 260; ++i) {
            const auto row = std::find_if(c.rows.begin(), c.rows.end(),
                                          [i](const Row& r) { return r.index == i; });
            const Row expected = row != c.rows.end() ? *row : Row{i, 0, 0, 0, 0};
            if (row != c.rows.end()) {
                indexes.push_back(i);
            }
            EXPECT_EQ(cell(pass.runs.length, i), expected.length) << i;
            EXPECT_EQ(cell(pass.runs.first, i), expected.first) << i;
            EXPECT_EQ(cell(pass.runs.last, i), expected.last) << i;
            EXPECT_EQ(cell(pass.runs.climb, i), expected.climb) << i;
        }
        EXPECT_EQ(std::vector<int>(pass.runs.runIndexes.begin(), pass.runs.runIndexes.end()),
                  indexes);
        EXPECT_EQ(pass.longest, c.longest);
        EXPECT_EQ(pass.depth, c.depth);
        EXPECT_EQ(pass.depthLength, c.depthLength);
        EXPECT_EQ(pass.depthIndex, c.depthIndex);
    }
}

// A table made ready for fewer or for more indexes than a pass uses holds that pass's runs alone:
// the sixty-sample night's fall of 14 over 15 samples at 19 and, after the rise to 97 at 35, the
// eight equal samples before nine of them end a run; the fall of nine's run of 10 at 11.
TEST(LongRecRuns, APassIntoAPreparedTableFindsItsRuns) {
    struct Run {
        int index, length, fall;
    };
    const struct {
        int prepared;
        std::vector<int> spo2;
        std::vector<Run> runs;
    } cases[] = {
        {30, sixtySamples(), {{19, 15, 14}, {35, 8, 0}}},
        {1000, sixtySamples(), {{19, 15, 14}, {35, 8, 0}}},
        {1000, fallOfNine(), {{11, 10, 9}}},
    };
    for (const auto& c : cases) {
        longrec::RunPass pass;
        longrec::preparePass(pass, c.prepared);
        const int last = int(c.spo2.size()) - 1;
        longrec::declineRunsInto(pass, runsPadded(c.spo2), runsTimes(c.spo2.size()), 0, last, 1, 9);
        EXPECT_EQ(pass.runs.length.size(), std::size_t(last + 101)) << c.prepared;
        EXPECT_EQ(pass.longest, c.runs.front().length) << c.prepared;
        EXPECT_EQ(pass.depth, c.runs.front().fall) << c.prepared;
        for (int i = 0; i < last + 101; ++i) {
            const auto run = std::find_if(c.runs.begin(), c.runs.end(),
                                          [i](const Run& r) { return r.index == i; });
            const bool held = run != c.runs.end();
            EXPECT_EQ(pass.runs.lengthAt(i), held ? run->length : 0) << c.prepared << " " << i;
            EXPECT_EQ(pass.runs.fallAt(i), held ? run->fall : 0) << c.prepared << " " << i;
        }
    }
}

// A count over the runs a pass found, for any stretch of it, is the count over the whole table,
// both for a kept table and where the pass's first run lies past its others.
TEST(LongRecRuns, CountOverAPassIsTheCountOverItsWholeTable) {
    std::vector<int> spo2;
    std::vector<int> pulse;
    std::uint32_t seed = 7;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int step = int(seed >> 28) % 5;
        spo2.push_back(i % 97 == 0 ? 254 : 85 + (i / 13 % 12) - step);
        pulse.push_back(i % 89 == 0 ? 255 : 60 + (i / 7 % 30) + step);
    }
    // A first run from the start on, which the pass keeps at its start reference.
    for (int i = 1; i < 20; ++i) {
        spo2[std::size_t(i)] = 99 - i;
        pulse[std::size_t(i)] = 60 + i;
    }
    const std::vector<int> spo2Padded = runsPadded(spo2);
    const std::vector<int> pulsePadded = runsPadded(pulse);
    const std::vector<QString> times = runsTimes(spo2.size());
    longrec::RunPass decline;
    longrec::RunPass rise;
    for (const int startRef : {1, 2500}) {
        SCOPED_TRACE(startRef);
        longrec::declineRunsInto(decline, spo2Padded, times, 0, 2999, startRef, 9);
        longrec::riseRunsInto(rise, pulsePadded, times, 0, 2999, startRef);
        for (const auto& [pass, direction] :
             {std::pair{&decline, RunDirection::Decline}, std::pair{&rise, RunDirection::Rise}}) {
            longrec::RunTable whole = pass->runs;
            whole.indexed = false;
            whole.runIndexes.clear();
            for (const auto& [first, last] : {std::pair{0, 2999}, std::pair{-5, 40},
                                              std::pair{700, 1900}, std::pair{2400, 3500}}) {
                for (const int width : {1, 3, 8}) {
                    const std::array<int, 3> thresholds{1, 3, 6};
                    const auto indexed = longrec::countRunRows(pass->runs, first, last, 1, width,
                                                               thresholds, direction);
                    const auto walked =
                        longrec::countRunRows(whole, first, last, 1, width, thresholds, direction);
                    for (std::size_t t = 0; t < 3; ++t) {
                        EXPECT_EQ(indexed[t].count, walked[t].count) << first << ' ' << width;
                        EXPECT_EQ(indexed[t].samples, walked[t].samples) << first << ' ' << width;
                    }
                }
            }
            EXPECT_GT(longrec::countRuns(pass->runs, 0, 2999, 1, 1, 1, direction).count, 20);
        }
    }
}

}  // namespace
