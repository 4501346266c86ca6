#include "longrec/LongRecRuns.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "platform/WideLoops.h"

namespace longrec {

namespace {

// Past the end of the series a sample reads as the empty elements a loader leaves there.
int runsValueAt(std::span<const int> values, int index) {
    return index >= 0 && index < int(values.size()) ? values[size_t(index)] : 0;
}

// Room for every reference index a pass over first..last can use.
int runsTableSize(int last, int startRef) {
    return std::max({last, startRef, 0}) + 101;
}

// The samples a pass takes at once where each of them does the same to its runs.
constexpr int kRunBlock = 8;

// Calls step(i, read) for each index of first..end - 1, where read(k) gives the sample at k as
// runsValueAt does: plainly where every sample from i - behind to i + ahead is in the series, so
// that the day's indexes but a few at its edges are read without a check. There block(i, most)
// may take a stretch of whole blocks of kRunBlock samples from i on, at most `most` samples and
// reading only samples read that plainly, and tells how many it took; a block not taken goes
// sample by sample. Inlined with its steps, so that a pass's state stays in registers.
template <class Step, class Block>
[[gnu::always_inline]] inline void runsOver(std::span<const int> values, int first, int end,
                                            int behind, int ahead, const Step& step,
                                            const Block& block) {
    const int from = std::clamp(behind, first, end);
    const int to = std::clamp(int(values.size()) - ahead, from, end);
    const auto checked = [values](int k) { return runsValueAt(values, k); };
    const int* plain = values.data();
    const auto held = [plain](int k) { return plain[k]; };
    for (int i = first; i < from; ++i) {
        step(i, checked);
    }
    for (int i = from; i < to;) {
        if (to - i >= kRunBlock) {
            const int taken = block(i, to - i);
            if (taken > 0) {
                i += taken;
                continue;
            }
        }
        for (const int stop = std::min(i + kRunBlock, to); i < stop; ++i) {
            step(i, held);
        }
    }
    for (int i = to; i < end; ++i) {
        step(i, checked);
    }
}

// The lanes of a block, and the samples a steady stretch is looked at in at once: eight blocks
// whose vectors are taken without a loop.
using RunLanes = int __attribute__((vector_size(kRunBlock * sizeof(int))));
constexpr int kWideRun = 8 * kRunBlock;

// Whether any lane is not 0, its halves folded onto each other three times.
[[gnu::always_inline]] inline bool anyLane(const RunLanes& lanes) {
    RunLanes folded = lanes | __builtin_shufflevector(lanes, lanes, 4, 5, 6, 7, 0, 1, 2, 3);
    folded |= __builtin_shufflevector(folded, folded, 2, 3, 0, 1, 6, 7, 4, 5);
    folded |= __builtin_shufflevector(folded, folded, 1, 0, 3, 2, 5, 4, 7, 6);
    return folded[0] != 0;
}

// Whether each of the kWideRun values from v[0] on is `value`.
[[gnu::always_inline]] inline bool allEqual(const int* v, int value) {
    RunLanes differ{};
#pragma GCC unroll 8
    for (int k = 0; k < kWideRun; k += kRunBlock) {
        RunLanes lanes;
        std::memcpy(&lanes, v + k, sizeof lanes);
        differ |= lanes ^ value;
    }
    return !anyLane(differ);
}

// How many samples from v[0] on, in whole blocks and at most `most`, are valid pulse rates that
// each begin a rise run as the rise pass decides it; v[-2] up to the sample after them are read.
PEDION_WIDE_LOOP int risesBegun(const int* v, int most) {
    int at = 0;
    // On a pulse steady since v[-2] each sample ends a plateau of the two before it.
    const int steady = v[-1];
    if (steady == v[-2] && steady > 20 && steady != 254 && steady != 255) {
        while (most - at >= kWideRun && allEqual(v + at, steady)) {
            at += kWideRun;
        }
    }
    for (; most - at >= kRunBlock; at += kRunBlock) {
        int each = 1;
        for (int k = at; k < at + kRunBlock; ++k) {
            const int value = v[k];
            const int valid = int(value > 20) & int(value != 254) & int(value != 255);
            const int falls = int(value > v[k + 1]);
            const int plateau = int(value == v[k - 1]) & int(value == v[k - 2]);
            each &= valid & (falls | plateau);
        }
        if (each == 0) {
            break;
        }
    }
    return at;
}

// How many samples from v[0] on, in whole blocks and at most `most`, repeat v[-1], a valid SpO2.
PEDION_WIDE_LOOP int spo2Repeats(const int* v, int most) {
    const int before = v[-1];
    if (before < 20 || before > 100) {
        return 0;
    }
    int at = 0;
    while (most - at >= kWideRun && allEqual(v + at, before)) {
        at += kWideRun;
    }
    for (; most - at >= kRunBlock; at += kRunBlock) {
        int each = 1;
        for (int k = at; k < at + kRunBlock; ++k) {
            each &= int(v[k] == before);
        }
        if (each == 0) {
            break;
        }
    }
    return at;
}

// The rows of `count` (whole blocks) runs of one sample each, of the values v[0..], and their
// indexes from `from` on, a block's rows stored by vector stores.
PEDION_WIDE_LOOP void writeSingles(int* lengths, int* firsts, int* lasts, int* climbs, int* indexes,
                                   int from, const int* v, int count) {
    using Lanes = int __attribute__((vector_size(kRunBlock * sizeof(int))));
    static_assert(kRunBlock == 8, "the indexes of a block below are written out");
    const Lanes ones = Lanes{} + 1;
    const Lanes zeros = Lanes{};
    Lanes index = Lanes{0, 1, 2, 3, 4, 5, 6, 7} + from;
    for (int at = 0; at < count; at += kRunBlock) {
        Lanes values;
        std::memcpy(&values, v + at, sizeof values);
        std::memcpy(indexes + at, &index, sizeof index);
        std::memcpy(lengths + at, &ones, sizeof ones);
        std::memcpy(firsts + at, &values, sizeof values);
        std::memcpy(lasts + at, &values, sizeof values);
        std::memcpy(climbs + at, &zeros, sizeof zeros);
        index += kRunBlock;
    }
}

// Past every index of a table: ends the list of the runs a pass clears.
constexpr int kPastIndexes = std::numeric_limits<int>::max();

// The rows of a pass's runs, each written into its table once, when the run has ended. The rows
// of the pass before are cleared as the pass goes past them, and only where it writes no row of
// its own, so that a day's pass writes each row once and reads none.
class RunRows {
public:
    RunRows(RunTable& table, int size);

    // The first run of a pass, at the start reference: stored only when it holds a sample and
    // begins inside the table.
    void putFirst(int ref, int length, int first, int last, int moved) {
        if (length == 0 || ref < 0 || ref >= m_size) {
            return;
        }
        m_firstRef = ref;
        m_firstMoved = moved;
        put(ref, length, first, last, moved);
    }
    // A run begun at a sample after the first run's: inside the table, past the run before it.
    // Inlined: a day's pass can end a run at every sample.
    [[gnu::always_inline]] void put(int ref, int length, int first, int last, int moved) {
        while (*m_earlier < ref) {
            clearRow(*m_earlier++);
        }
        m_earlier += *m_earlier == ref ? 1 : 0;
        *m_next++ = ref;
        const std::size_t at = std::size_t(ref);
        m_lengths[at] = length;
        m_firsts[at] = first;
        m_lasts[at] = last;
        m_climbs[at] = moved;
    }
    // The runs of one sample each at from..from + count - 1, of the values v[0..], begun after
    // the run before them.
    [[gnu::always_inline]] void putSingles(int from, const int* v, int count) {
        while (*m_earlier < from) {
            clearRow(*m_earlier++);
        }
        // The earlier rows written over need no clearing: ascending, at most `count` of them.
        const int* const over =
            m_earlier + std::min<std::ptrdiff_t>(count, m_pastEarlier - m_earlier);
        m_earlier = std::upper_bound(m_earlier, over, from + count - 1);
        const std::size_t at = std::size_t(from);
        writeSingles(m_lengths + at, m_firsts + at, m_lasts + at, m_climbs + at, m_next, from, v,
                     count);
        m_next += count;
    }
    void finish();

private:
    void clearRow(int index) {
        const std::size_t at = std::size_t(index);
        m_lengths[at] = 0;
        m_firsts[at] = 0;
        m_lasts[at] = 0;
        m_climbs[at] = 0;
    }

    RunTable& m_table;
    int* __restrict m_lengths;
    int* __restrict m_firsts;
    int* __restrict m_lasts;
    int* __restrict m_climbs;
    int* __restrict m_next;
    const int* m_earlier;
    // The end mark of the earlier runs' list.
    const int* m_pastEarlier;
    int m_size;
    int m_firstRef = -1;
    int m_firstMoved = 0;
};

RunRows::RunRows(RunTable& table, int size) : m_table(table) {
    const std::size_t n = std::size_t(std::max(size, 0));
    const std::array<RunColumn*, 4> columns{&table.length, &table.first, &table.last, &table.climb};
    RunIndexList& earlier = table.earlierIndexes;
    if (table.indexed) {
        std::swap(table.runIndexes, earlier);
        // The earlier runs the table shrinks over are out of the pass's reach.
        const auto cut = std::lower_bound(earlier.begin(), earlier.end(), int(n));
        for (auto at = cut; at != earlier.end(); ++at) {
            for (RunColumn* column : columns) {
                (*column)[std::size_t(*at)] = 0;
            }
        }
        earlier.erase(cut, earlier.end());
    } else {
        // A table filled otherwise may hold a value anywhere in its storage.
        for (RunColumn* column : columns) {
            column->resize(column->capacity());
            std::fill(column->begin(), column->end(), 0);
        }
        earlier.clear();
    }
    earlier.push_back(kPastIndexes);
    for (RunColumn* column : columns) {
        column->resize(n);
    }
    // A pass stores at most one run at each index, and its first run's index possibly twice.
    table.runIndexes.resize(n + 1);
    table.indexed = false;
    m_lengths = table.length.data();
    m_firsts = table.first.data();
    m_lasts = table.last.data();
    m_climbs = table.climb.data();
    m_next = table.runIndexes.data();
    m_earlier = earlier.data();
    m_pastEarlier = earlier.data() + earlier.size() - 1;
    m_size = int(n);
}

void RunRows::finish() {
    while (*m_earlier != kPastIndexes) {
        clearRow(*m_earlier++);
    }
    int* const begin = m_table.runIndexes.data();
    int* end = m_next;
    if (m_firstRef >= 0 && end - begin > 1) {
        // The later runs begin at rising indexes. One begun at the first run's index takes its
        // row and keeps the larger movement; a first run past later ones is listed among them.
        int* const laterAt = std::lower_bound(begin + 1, end, m_firstRef);
        if (laterAt != end && *laterAt == m_firstRef) {
            const std::size_t at = std::size_t(m_firstRef);
            m_climbs[at] = std::max(m_climbs[at], m_firstMoved);
            end = std::copy(begin + 1, end, begin);
        } else {
            std::rotate(begin, begin + 1, laterAt);
        }
    }
    m_table.runIndexes.resize(std::size_t(end - begin));
    m_table.indexed = true;
}

// The pass's records: its longest run and deepest movement.
struct PassRecords {
    int longest = 0;
    int depth = 0;
    int depthLength = 0;
    int depthIndex = -1;

    // A movement of `amount` over `span` samples up to `index`.
    [[gnu::always_inline]] void take(int index, int amount, int span) {
        const bool deeper = amount >= depth;
        depth = deeper ? amount : depth;
        depthLength = deeper ? span : depthLength;
        depthIndex = deeper ? index - span : depthIndex;
    }
    // A run that has ended, stored or not.
    [[gnu::always_inline]] void ended(int length) { longest = std::max(longest, length); }
    void into(RunPass& pass) const {
        pass.longest = longest;
        pass.depth = depth;
        pass.depthLength = depthLength;
        pass.depthIndex = depthIndex;
    }
};

// The run being followed as each new sample joins it: where it began, its length, its first and
// last value and its largest movement so far.
struct CurrentRun {
    int ref = 0;
    int length = 0;
    int first = 0;
    int last = 0;
    int moved = 0;

    [[gnu::always_inline]] void restartAt(int index) {
        ref = index;
        length = 0;
        moved = 0;
    }
    // Takes a sample the run has just grown by.
    [[gnu::always_inline]] void take(int value, int amount) {
        first = length == 1 ? value : first;
        last = value;
        moved = std::max(moved, amount);
    }
};

}  // namespace

RunTable::RunTable(int size)
    : length(size_t(std::max(size, 0))),
      first(size_t(std::max(size, 0))),
      last(size_t(std::max(size, 0))),
      climb(size_t(std::max(size, 0))) {}

void RunTable::prepare(int size) {
    const std::size_t n = std::size_t(std::max(size, 0));
    // Every element the storage holds is written with zero: the indexes a table later grows by
    // come zeroed, as its allocator takes them to, and the pages up to `size` are brought in.
    for (RunColumn* column : {&length, &first, &last, &climb}) {
        column->resize(std::max(n, column->capacity()));
        std::fill(column->begin(), column->end(), 0);
        column->resize(n);
    }
    // So are the lists' pages, up to the most a pass can write.
    for (RunIndexList* list : {&runIndexes, &earlierIndexes}) {
        list->resize(length.size() + 1);
        std::fill(list->begin(), list->end(), 0);
        list->clear();
    }
    indexed = true;
}

int RunTable::lengthAt(int index) const {
    return runsValueAt(length, index);
}

int RunTable::fallAt(int index) const {
    return runsValueAt(first, index) - runsValueAt(last, index);
}

int RunTable::climbAt(int index) const {
    return runsValueAt(climb, index);
}

void preparePass(RunPass& pass, int last) {
    pass.runs.prepare(runsTableSize(last, 0));
}

int declineWindow(int interval) {
    switch (interval) {
        case 1:
            return 9;
        case 2:
            return 5;
        case 4:
            return 3;
        case 5:
        case 6:
        case 12:
            return 2;
        default:
            return 0;
    }
}

int timedEnd(std::span<const QString> times, int first, int last,
             const store::SharedClockStretch& known) {
    if (first < 0) {
        return first;
    }
    const int end = int(std::min<qint64>(last, qint64(times.size()) - 1)) + 1;
    const auto empty = [times](int i) { return times[size_t(i)].isEmpty(); };
    // The first index from `i` on before `to` without a time, else `to`; four are looked at
    // a time, with one branch for the four.
    const auto upTo = [&](int i, int to) {
        while (i + 3 < to && !(empty(i) | empty(i + 1) | empty(i + 2) | empty(i + 3))) {
            i += 4;
        }
        for (; i < to; ++i) {
            if (empty(i)) {
                return i;
            }
        }
        return to;
    };
    // The noted stretch is passed over at once: a day's times are nearly all in it.
    const std::size_t knownFirst = std::min(known.first, times.size());
    const std::size_t knownEnd = knownFirst + std::min(known.count, times.size() - knownFirst);
    int i = first;
    if (std::size_t(i) < knownEnd && std::size_t(i) < std::size_t(end)) {
        const int before = int(std::min<std::size_t>(knownFirst, std::size_t(end)));
        if (i < before) {
            i = upTo(i, before);
            if (i < before) {
                return i;
            }
        }
        i = int(std::max<std::size_t>(std::size_t(i), knownEnd));
    }
    return std::max(first, upTo(i, end));
}

RunPass declineRuns(std::span<const int> spo2, std::span<const QString> times, int first, int last,
                    int startRef, int window) {
    RunPass pass;
    declineRunsInto(pass, spo2, times, first, last, startRef, window);
    return pass;
}

void declineRunsInto(RunPass& pass, std::span<const int> spo2, std::span<const QString> times,
                     int first, int last, int startRef, int window) {
    declineRunsUpTo(pass, spo2, first, timedEnd(times, first, last), last, startRef, window);
}

void declineRunsUpTo(RunPass& pass, std::span<const int> spo2, int first, int end, int last,
                     int startRef, int window) {
    RunRows rows(pass.runs, runsTableSize(last, startRef));
    CurrentRun run{startRef};
    PassRecords records;
    // The spread between the run's highest and lowest value, over the whole run so far.
    int high = 0;
    int low = 100;
    // How many samples in a row, up to the one before, hold that sample's value: the look-back
    // over `window` samples becomes one comparison.
    int equalRun = 0;
    // Takes sample i and tells whether it ended the current run, which it then restarts.
    const auto step = [&](int i, auto read) __attribute__((always_inline)) {
        const int value = read(i);
        const int before = read(i - 1);
        bool ended = false;
        if (value >= 20 && value <= 100 && i - first >= window) {
            const bool plateau = window <= 0 || (before == value && equalRun >= window);
            ended = value > before || plateau;
            if (!ended) {
                ++run.length;
                high = std::max(high, value);
                low = std::min(low, value);
                records.take(i, high - low, run.length);
                run.take(value, high - low);
            }
        }
        equalRun = equalRun > 0 && value == before ? equalRun + 1 : 1;
        return ended;
    };
    const auto restart = [&](int i) __attribute__((always_inline)) {
        run.restartAt(i);
        high = 0;
        low = 100;
    };
    // A flat stretch restarts a run of no sample at each sample.
    const auto put = [&] __attribute__((always_inline)) {
        if (run.length != 0) {
            records.ended(run.length);
            rows.put(run.ref, run.length, run.first, run.last, run.moved);
        }
    };
    const auto checked = [spo2](int k) { return runsValueAt(spo2, k); };
    // Up to the end of the first run, whose row alone needs checking.
    int i = first;
    bool firstEnded = false;
    for (; i < end && !firstEnded; ++i) {
        if (step(i, checked)) {
            records.ended(run.length);
            rows.putFirst(run.ref, run.length, run.first, run.last, run.moved);
            restart(i);
            firstEnded = true;
        }
    }
    const int* values = spo2.data();
    const int flat = std::max(window, 1);
    runsOver(
        spo2, i, end, 1, 0,
        [&](int k, auto read) __attribute__((always_inline)) {
            if (step(k, read)) {
                put();
                restart(k);
            }
        },
        [&](int k, int most) __attribute__((always_inline)) {
            // Past the plateau window a flat stretch restarts a run of no sample at each sample,
            // which the last of them does for all.
            if (run.length != 0 || equalRun < flat || k - first < window) {
                return 0;
            }
            const int taken = spo2Repeats(values + k, most);
            if (taken > 0) {
                restart(k + taken - 1);
                equalRun += taken;
            }
            return taken;
        });
    if (firstEnded) {
        put();
    } else {
        records.ended(run.length);
        rows.putFirst(run.ref, run.length, run.first, run.last, run.moved);
    }
    rows.finish();
    records.into(pass);
}

RunPass riseRuns(std::span<const int> pulse, std::span<const QString> times, int first, int last,
                 int startRef) {
    RunPass pass;
    riseRunsInto(pass, pulse, times, first, last, startRef);
    return pass;
}

void riseRunsInto(RunPass& pass, std::span<const int> pulse, std::span<const QString> times,
                  int first, int last, int startRef) {
    riseRunsUpTo(pass, pulse, first, timedEnd(times, first, last), last, startRef);
}

void riseRunsUpTo(RunPass& pass, std::span<const int> pulse, int first, int end, int last,
                  int startRef) {
    RunRows rows(pass.runs, runsTableSize(last, startRef));
    CurrentRun run{startRef};
    PassRecords records;
    // The run's lowest point so far and the run's length when it was reached.
    int low = 500;
    int lowLength = 0;
    // Sample i joins the run; the climb is taken from the run's lowest point so far up to it,
    // over the samples between.
    const auto join = [&](int i, int value) __attribute__((always_inline)) {
        ++run.length;
        lowLength = value < low ? run.length : lowLength;
        low = std::min(low, value);
        records.take(i, value - low, run.length - lowLength + 1);
        run.last = value;
        run.moved = std::max(run.moved, value - low);
    };
    // A run begins at the valid pulse rate at i before a fall or at a plateau's end, and starts
    // from that sample.
    const auto begins = [](int i, int value, auto read) __attribute__((always_inline)) {
        const bool falls = value > read(i + 1);
        const bool plateau = (value == read(i - 1)) & (value == read(i - 2));
        return falls | plateau;
    };
    const auto restart = [&](int i, int value) __attribute__((always_inline)) {
        run.restartAt(i);
        run.first = value;
        low = value;
        lowLength = 1;
    };
    const auto valid = [](int value) { return value > 20 && value != 254 && value != 255; };
    const auto checked = [pulse](int k) { return runsValueAt(pulse, k); };
    // The first two indexes are only looked back on. Up to the end of the first run, whose row
    // alone needs checking and whose first value is that of its first valid sample.
    int i = std::min(first + 2, end);
    bool firstEnded = false;
    for (; i < end && !firstEnded; ++i) {
        const int value = checked(i);
        if (!valid(value)) {
            continue;
        }
        if (begins(i, value, checked)) {
            records.ended(run.length);
            rows.putFirst(run.ref, run.length, run.first, run.last, run.moved);
            restart(i, value);
            firstEnded = true;
        } else if (run.length == 0) {
            run.first = value;
        }
        join(i, value);
    }
    const int* values = pulse.data();
    runsOver(
        pulse, i, end, 2, 1,
        [&](int k, auto read) __attribute__((always_inline)) {
            const int value = read(k);
            if (!valid(value)) {
                return;
            }
            if (begins(k, value, read)) {
                records.ended(run.length);
                rows.put(run.ref, run.length, run.first, run.last, run.moved);
                restart(k, value);
            }
            join(k, value);
        },
        [&](int k, int most) __attribute__((always_inline)) {
            // On a steady pulse each sample begins a run that the next one ends: the runs of one
            // sample up to the stretch's last are stored at once, that last one begun as a step
            // begins it. Each ended run's length is 1 and each join's climb 0 over 1 sample.
            if (run.length != 1 || run.ref != k - 1) {
                return 0;
            }
            const int taken = risesBegun(values + k, most);
            if (taken > 0) {
                records.ended(1);
                rows.putSingles(k - 1, values + k - 1, taken);
                const int last = k + taken - 1;
                restart(last, values[last]);
                join(last, values[last]);
            }
            return taken;
        });
    // A run after the first holds at least the sample that began it.
    records.ended(run.length);
    if (firstEnded) {
        rows.put(run.ref, run.length, run.first, run.last, run.moved);
    } else {
        rows.putFirst(run.ref, run.length, run.first, run.last, run.moved);
    }
    rows.finish();
    records.into(pass);
}

bool declineQualifies(const RunTable& runs, int index, int interval, int widthSec, int minFall) {
    return qint64(runs.lengthAt(index)) * interval >= widthSec && runs.fallAt(index) >= minFall;
}

QualifiedDeclines qualifyDeclines(const RunTable& runs, int longest, int first, int last,
                                  int interval, int widthSec, int minFall) {
    QualifiedDeclines result;
    const auto take = [&](int i) {
        const int length = runs.length[size_t(i)];
        // An index without a run qualifies only for a width of no time.
        if ((length == 0 && widthSec > 0) ||
            !declineQualifies(runs, i, interval, widthSec, minFall)) {
            return;
        }
        result.bars.push_back({i, length, length == longest});
        if (length > result.longestLength) {
            result.longestLength = length;
            result.longestTimeIndex = i + 2;
            result.longestFall = runs.fallAt(i);
        }
    };
    const int from = std::max(first, 0);
    const int to = std::min(last, int(runs.length.size()) - 1);
    if (runs.indexed && widthSec > 0) {
        // Only the indexes that hold a run can qualify: the runs are walked, not the stretch.
        const auto begin = std::lower_bound(runs.runIndexes.begin(), runs.runIndexes.end(), from);
        for (auto at = begin; at != runs.runIndexes.end() && *at <= to; ++at) {
            take(*at);
        }
        return result;
    }
    for (int i = from; i <= to; ++i) {
        take(i);
    }
    return result;
}

namespace {

// The first index of begin..end (end excluded) whose run lasts at least minLength samples, or end.
PEDION_WIDE_LOOP int firstReaching(const int* lengths, int begin, int end, int minLength) {
    int at = begin;
    // Most runs of a day are short: they are passed over a wide stretch at a time.
    for (; end - at >= kWideRun; at += kWideRun) {
        RunLanes reaches{};
#pragma GCC unroll 8
        for (int k = 0; k < kWideRun; k += kRunBlock) {
            RunLanes lanes;
            std::memcpy(&lanes, lengths + at + k, sizeof lanes);
            reaches |= lanes >= minLength;
        }
        if (anyLane(reaches)) {
            break;
        }
    }
    for (; end - at >= 2 * kRunBlock; at += 2 * kRunBlock) {
        int reaches = 0;
        for (int k = 0; k < 2 * kRunBlock; ++k) {
            reaches |= int(lengths[at + k] >= minLength);
        }
        if (reaches != 0) {
            break;
        }
    }
    while (at < end && lengths[at] < minLength) {
        ++at;
    }
    return at;
}

// The totals of each threshold, in one pass over the table, kept in registers as it goes.
template <std::size_t N>
std::array<RunTotals, N> countRunsOver(const RunTable& runs, int first, int last, int interval,
                                       int widthSec, const std::array<int, N>& thresholds,
                                       RunDirection direction) {
    std::array<int, N> counts{};
    std::array<qint64, N> samples{};
    const std::array<int, N> limits = thresholds;
    const auto take = [&](int length, int moved) __attribute__((always_inline)) {
        // Most runs of a day are too short to count.
        if (qint64(length) * interval < widthSec) {
            return;
        }
        for (std::size_t t = 0; t < N; ++t) {
            const bool counted = moved >= limits[t];
            counts[t] += counted ? 1 : 0;
            samples[t] += counted ? length : 0;
        }
    };
    const auto totals = [&] {
        std::array<RunTotals, N> result;
        for (std::size_t t = 0; t < N; ++t) {
            result[t] = {counts[t], samples[t]};
        }
        return result;
    };
    const std::size_t size = runs.length.size();
    const bool whole =
        runs.first.size() == size && runs.last.size() == size && runs.climb.size() == size;
    const bool decline = direction == RunDirection::Decline;
    if (widthSec <= 0 || !whole) {
        for (int i = first; i <= last; ++i) {
            take(runs.lengthAt(i), decline ? runs.fallAt(i) : runs.climbAt(i));
        }
        return totals();
    }
    // A width of some time passes over the indexes without a run, in the table or beyond it.
    const int from = std::max(first, 0);
    const int to = std::min(last, int(size) - 1);
    const int* lengths = runs.length.data();
    const int* firsts = runs.first.data();
    const int* lasts = runs.last.data();
    const int* climbs = runs.climb.data();
    // The rows of the runs at the indexes `walk` gives, each read together with the movement
    // of the pass's direction.
    const auto over = [&](const auto& walk) {
        if (decline) {
            walk([&](std::size_t k) { take(lengths[k], firsts[k] - lasts[k]); });
        } else {
            walk([&](std::size_t k) { take(lengths[k], climbs[k]); });
        }
    };
    if (runs.indexed) {
        const int* const begin = runs.runIndexes.data();
        const int* const end = begin + runs.runIndexes.size();
        const int* const fromAt = std::lower_bound(begin, end, from);
        const int* const toAt = std::upper_bound(fromAt, end, to);
        // A list holding a run at most indexes, as a steady pulse gives, costs more to walk than
        // the lengths' column does to look through.
        if (interval <= 0 || (toAt - fromAt) * 16 < qint64(to) - from + 1) {
            over([&](const auto& row) {
                for (const int* at = fromAt; at != toAt; ++at) {
                    row(std::size_t(*at));
                }
            });
            return totals();
        }
    }
    if (interval > 0) {
        // Only a run of at least this many samples lasts widthSec seconds.
        const int minLength = int((qint64(widthSec) + interval - 1) / interval);
        over([&](const auto& row) {
            for (int i = firstReaching(lengths, from, to + 1, minLength); i <= to;
                 i = firstReaching(lengths, i + 1, to + 1, minLength)) {
                row(std::size_t(i));
            }
        });
        return totals();
    }
    over([&](const auto& row) {
        for (int i = from; i <= to; ++i) {
            row(std::size_t(i));
        }
    });
    return totals();
}

}  // namespace

RunTotals countRuns(const RunTable& runs, int first, int last, int interval, int widthSec,
                    int threshold, RunDirection direction) {
    return countRunsOver<1>(runs, first, last, interval, widthSec, {threshold}, direction)[0];
}

std::array<RunTotals, 3> countRunRows(const RunTable& runs, int first, int last, int interval,
                                      int widthSec, const std::array<int, 3>& thresholds,
                                      RunDirection direction) {
    return countRunsOver<3>(runs, first, last, interval, widthSec, thresholds, direction);
}

}  // namespace longrec
