#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "longrec/LongRecRuns.h"

// The passes compared, sample by sample, with passes written plainly from their rules: steady
// stretches, invalid samples at every offset, the series' edges and tables kept from one pass to
// the next.
namespace {

using longrec::RunDirection;

struct ReferenceRow {
    int length = 0;
    int first = 0;
    int last = 0;
    int climb = 0;
};

struct ReferencePass {
    std::map<int, ReferenceRow> rows;
    int longest = 0;
    int depth = 0;
    int depthLength = 0;
    int depthIndex = -1;
    int tableSize = 0;
    int firstRef = -1;

    // A run that ended. The first run is kept only with a sample and inside the table; a later
    // run at its index takes its row with the larger movement of the two.
    void store(int ref, ReferenceRow row, bool firstRun) {
        longest = std::max(longest, row.length);
        if (row.length == 0) {
            return;
        }
        if (firstRun) {
            if (ref >= 0 && ref < tableSize) {
                firstRef = ref;
                rows[ref] = row;
            }
            return;
        }
        if (ref == firstRef) {
            row.climb = std::max(row.climb, rows[ref].climb);
        }
        rows[ref] = row;
    }
    void take(int index, int amount, int span) {
        if (amount >= depth) {
            depth = amount;
            depthLength = span;
            depthIndex = index - span;
        }
    }
};

int referenceTableSize(int last, int startRef) {
    return std::max({last, startRef, 0}) + 101;
}

int referenceAt(const std::vector<int>& s, int k) {
    return k >= 0 && k < int(s.size()) ? s[std::size_t(k)] : 0;
}

// A decline run goes on while valid samples do not rise and do not repeat the `window` samples
// before them.
ReferencePass referenceDecline(const std::vector<int>& s, int first, int end, int last,
                               int startRef, int window) {
    ReferencePass p;
    p.tableSize = referenceTableSize(last, startRef);
    int ref = startRef;
    ReferenceRow run;
    int high = 0;
    int low = 100;
    bool firstRun = true;
    for (int i = first; i < end; ++i) {
        const int value = referenceAt(s, i);
        if (value < 20 || value > 100 || i - first < window) {
            continue;
        }
        bool plateau = true;
        for (int k = 1; k <= window; ++k) {
            plateau = plateau && referenceAt(s, i - k) == value;
        }
        if (value > referenceAt(s, i - 1) || plateau) {
            p.store(ref, run, firstRun);
            firstRun = false;
            ref = i;
            run = {};
            high = 0;
            low = 100;
            continue;
        }
        ++run.length;
        high = std::max(high, value);
        low = std::min(low, value);
        p.take(i, high - low, run.length);
        if (run.length == 1) {
            run.first = value;
        }
        run.last = value;
        run.climb = std::max(run.climb, high - low);
    }
    p.store(ref, run, firstRun);
    return p;
}

// A rise run begins at a valid pulse rate above the next sample or equal to the two before it;
// the first run takes its first value from its first valid sample.
ReferencePass referenceRise(const std::vector<int>& s, int first, int end, int last, int startRef) {
    ReferencePass p;
    p.tableSize = referenceTableSize(last, startRef);
    int ref = startRef;
    ReferenceRow run;
    int low = 500;
    int lowLength = 0;
    bool firstRun = true;
    for (int i = first + 2; i < end; ++i) {
        const int value = referenceAt(s, i);
        if (value <= 20 || value == 254 || value == 255) {
            continue;
        }
        const bool begins = value > referenceAt(s, i + 1) ||
                            (value == referenceAt(s, i - 1) && value == referenceAt(s, i - 2));
        if (begins) {
            p.store(ref, run, firstRun);
            firstRun = false;
            ref = i;
            run = {0, value, 0, 0};
            low = value;
            lowLength = 1;
        } else if (run.length == 0) {
            run.first = value;
        }
        ++run.length;
        if (value < low) {
            low = value;
            lowLength = run.length;
        }
        p.take(i, value - low, run.length - lowLength + 1);
        run.last = value;
        run.climb = std::max(run.climb, value - low);
    }
    p.store(ref, run, firstRun);
    return p;
}

void expectSamePass(const longrec::RunPass& pass, const ReferencePass& ref) {
    ASSERT_EQ(pass.runs.length.size(), std::size_t(ref.tableSize));
    std::vector<int> indexes;
    for (int i = 0; i < ref.tableSize; ++i) {
        const auto row = ref.rows.find(i);
        const ReferenceRow expected = row != ref.rows.end() ? row->second : ReferenceRow{};
        if (row != ref.rows.end()) {
            indexes.push_back(i);
        }
        const std::size_t at = std::size_t(i);
        ASSERT_EQ(pass.runs.length[at], expected.length) << i;
        ASSERT_EQ(pass.runs.first[at], expected.first) << i;
        ASSERT_EQ(pass.runs.last[at], expected.last) << i;
        ASSERT_EQ(pass.runs.climb[at], expected.climb) << i;
    }
    EXPECT_TRUE(pass.runs.indexed);
    EXPECT_EQ(std::vector<int>(pass.runs.runIndexes.begin(), pass.runs.runIndexes.end()), indexes);
    EXPECT_EQ(pass.longest, ref.longest);
    EXPECT_EQ(pass.depth, ref.depth);
    EXPECT_EQ(pass.depthLength, ref.depthLength);
    EXPECT_EQ(pass.depthIndex, ref.depthIndex);
}

// The counts of the reference's rows over first..last.
longrec::RunTotals referenceCount(const ReferencePass& ref, int first, int last, int interval,
                                  int widthSec, int threshold, RunDirection direction) {
    longrec::RunTotals totals;
    for (const auto& [index, row] : ref.rows) {
        const int moved = direction == RunDirection::Decline ? row.first - row.last : row.climb;
        if (index >= first && index <= last && row.length * interval >= widthSec &&
            moved >= threshold) {
            ++totals.count;
            totals.samples += row.length;
        }
    }
    return totals;
}

// Steady stretches, slopes, jitter and gaps of one invalid code around `base` within low..high,
// with an invalid sample of `invalid` now and then.
std::vector<int> steadySeries(std::uint32_t seed, int count, int base, int low, int high,
                              const std::vector<int>& invalid) {
    std::mt19937 gen(seed);
    std::vector<int> s;
    int value = base;
    while (int(s.size()) < count) {
        const unsigned kind = gen() % 7;
        const unsigned length = 1 + gen() % 60;
        const int gap = invalid[gen() % invalid.size()];
        for (unsigned k = 0; k < length; ++k) {
            if (kind == 3) {
                value = std::min(value + 1, high);
            } else if (kind == 4) {
                value = std::max(value - 1, low);
            } else if (kind == 5) {
                value = std::clamp(base + int(gen() % 9) - 4, low, high);
            }
            const bool odd = kind == 6 || gen() % 29 == 0;
            s.push_back(odd ? (kind == 6 ? gap : invalid[gen() % invalid.size()]) : value);
        }
    }
    s.resize(std::size_t(count));
    return s;
}

struct PassCase {
    int count, first, end, last, startRef;
};

// Long and short passes one after another into the same tables, over the whole series or a part
// of it, ending inside it or past it, the first run at the range's start, past it, at a later
// run's index, beyond the range or outside the table.
const PassCase kPassCases[] = {
    {2500, 0, 2500, 2499, 1},   {700, 1, 700, 699, 1},
    {2500, 3, 2497, 2499, 3},   {300, 0, 305, 310, 40},
    {2500, 17, 2500, 2600, 17}, {64, 0, 64, 63, 2000},
    {2500, 5, 1800, 2499, 900}, {700, 0, 700, 699, -1},
    {2500, 2, 2500, 2499, 2},   {9, 0, 9, 8, 1},
    {2500, 0, 2500, 2499, 1},
};

TEST(LongRecRunsReference, PassesMatchPlainPassesOverSteadySeries) {
    longrec::RunPass decline;
    longrec::RunPass rise;
    std::uint32_t seed = 1;
    for (const PassCase& c : kPassCases) {
        for (const int window : {9, 5, 2, 0}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " window " << window);
            const std::vector<int> spo2 =
                steadySeries(seed, c.count, 95, 60, 100, {254, 255, 0, 19, 101});
            longrec::declineRunsUpTo(decline, spo2, c.first, c.end, c.last, c.startRef, window);
            expectSamePass(decline,
                           referenceDecline(spo2, c.first, c.end, c.last, c.startRef, window));
            ++seed;
        }
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        const std::vector<int> pulse =
            steadySeries(seed++, c.count, 70, 40, 180, {254, 255, 0, 20});
        longrec::riseRunsUpTo(rise, pulse, c.first, c.end, c.last, c.startRef);
        expectSamePass(rise, referenceRise(pulse, c.first, c.end, c.last, c.startRef));
    }
}

// One invalid sample, or one step, at each offset of a steady stretch before a slope, the passes
// ending at the series' end or inside it: whatever samples the passes take together, the sample
// that breaks the stretch is taken as the rules say. Each pass goes into tables that a sawtooth
// left with a run every few indexes, which the steady stretch writes over and the slope clears.
TEST(LongRecRunsReference, OneSampleBreakingASteadyStretchAtEachOffset) {
    std::vector<int> sawtoothSpo2;
    std::vector<int> sawtoothPulse;
    for (int i = 0; i < 60; ++i) {
        sawtoothSpo2.push_back(96 - i % 5);
        sawtoothPulse.push_back(70 + i % 5);
    }
    longrec::RunPass decline;
    longrec::RunPass rise;
    for (int at = 0; at < 48; ++at) {
        for (const int breaking : {254, 255, 0, 19, 20, 21, 94, 97}) {
            for (const int end : {60, 53, 38, 35}) {
                SCOPED_TRACE(::testing::Message()
                             << "at " << at << " value " << breaking << " end " << end);
                std::vector<int> spo2(40, 96);
                std::vector<int> pulse(40, 70);
                for (int k = 1; k <= 20; ++k) {
                    spo2.push_back(96 - k);
                    pulse.push_back(70 + k);
                }
                spo2[std::size_t(at)] = breaking;
                pulse[std::size_t(at)] = breaking;
                longrec::declineRunsUpTo(decline, sawtoothSpo2, 0, 60, 59, 1, 9);
                longrec::declineRunsUpTo(decline, spo2, 0, end, 59, 1, 9);
                expectSamePass(decline, referenceDecline(spo2, 0, end, 59, 1, 9));
                longrec::riseRunsUpTo(rise, sawtoothPulse, 0, 60, 59, 1);
                longrec::riseRunsUpTo(rise, pulse, 0, end, 59, 1);
                expectSamePass(rise, referenceRise(pulse, 0, end, 59, 1));
            }
        }
    }
}

// A steady stretch of hundreds of samples, which the passes take many blocks at once, broken by
// one sample at each offset of such a stretch of blocks: the passes, and the counts over their
// tables that pass over short runs many at once, are those of the plain passes.
TEST(LongRecRunsReference, OneSampleBreakingALongSteadyStretchAtEachOffset) {
    longrec::RunPass decline;
    longrec::RunPass rise;
    const auto expectSameCounts = [](const longrec::RunPass& pass, const ReferencePass& ref,
                                     int last, RunDirection direction) {
        for (const int width : {1, 2, 3}) {
            const auto counted =
                longrec::countRunRows(pass.runs, 0, last, 1, width, {0, 1, 2}, direction);
            for (std::size_t t = 0; t < 3; ++t) {
                const longrec::RunTotals expected =
                    referenceCount(ref, 0, last, 1, width, int(t), direction);
                EXPECT_EQ(counted[t].count, expected.count) << width << ' ' << t;
                EXPECT_EQ(counted[t].samples, expected.samples) << width << ' ' << t;
            }
        }
    };
    for (int at = 0; at < 150; ++at) {
        for (const auto& [spo2Value, pulseValue] :
             {std::pair{254, 254}, std::pair{19, 20}, std::pair{95, 69}, std::pair{97, 71}}) {
            SCOPED_TRACE(::testing::Message() << "at " << at << ' ' << spo2Value);
            std::vector<int> spo2{99, 98, 97};
            std::vector<int> pulse{60, 65, 69};
            spo2.insert(spo2.end(), 400, 96);
            pulse.insert(pulse.end(), 400, 70);
            for (int k = 1; k <= 20; ++k) {
                spo2.push_back(96 - k);
                pulse.push_back(70 + k);
            }
            spo2[std::size_t(at) + 13] = spo2Value;
            pulse[std::size_t(at) + 13] = pulseValue;
            const int end = int(spo2.size());
            for (const int first : {0, 3}) {
                longrec::declineRunsUpTo(decline, spo2, first, end, end - 1, 1, 9);
                const ReferencePass declineRef = referenceDecline(spo2, first, end, end - 1, 1, 9);
                expectSamePass(decline, declineRef);
                expectSameCounts(decline, declineRef, end - 1, RunDirection::Decline);
                longrec::riseRunsUpTo(rise, pulse, first, end, end - 1, 1);
                const ReferencePass riseRef = referenceRise(pulse, first, end, end - 1, 1);
                expectSamePass(rise, riseRef);
                expectSameCounts(rise, riseRef, end - 1, RunDirection::Rise);
            }
        }
    }
}

// The counts over a table of a run at nearly every index, as a steady pulse leaves, and over one
// of few runs are those of the reference's rows.
TEST(LongRecRunsReference, CountsMatchTheRowsOfPlainPasses) {
    const std::vector<int> pulse = steadySeries(91, 3000, 70, 40, 180, {254, 255, 0});
    const std::vector<int> spo2 = steadySeries(92, 3000, 95, 60, 100, {254, 255, 0});
    longrec::RunPass rise;
    longrec::RunPass decline;
    longrec::riseRunsUpTo(rise, pulse, 0, 3000, 2999, 1);
    longrec::declineRunsUpTo(decline, spo2, 0, 3000, 2999, 1, 9);
    const ReferencePass riseRef = referenceRise(pulse, 0, 3000, 2999, 1);
    const ReferencePass declineRef = referenceDecline(spo2, 0, 3000, 2999, 1, 9);
    ASSERT_GT(riseRef.rows.size(), 1000u);
    const std::array<int, 3> thresholds{0, 2, 5};
    for (const auto& [pass, ref, direction] :
         {std::tuple{&rise, &riseRef, RunDirection::Rise},
          std::tuple{&decline, &declineRef, RunDirection::Decline}}) {
        for (const auto& [first, last] :
             {std::pair{0, 2999}, std::pair{-5, 40}, std::pair{13, 1500}, std::pair{2990, 3400}}) {
            for (const int interval : {1, 2, 4}) {
                for (const int width : {1, 3, 7, 16, 40}) {
                    SCOPED_TRACE(::testing::Message() << first << ' ' << interval << ' ' << width);
                    const auto counted = longrec::countRunRows(pass->runs, first, last, interval,
                                                               width, thresholds, direction);
                    for (std::size_t t = 0; t < 3; ++t) {
                        const longrec::RunTotals expected = referenceCount(
                            *ref, first, last, interval, width, thresholds[t], direction);
                        EXPECT_EQ(counted[t].count, expected.count) << t;
                        EXPECT_EQ(counted[t].samples, expected.samples) << t;
                    }
                }
            }
        }
    }
}

}  // namespace
