#include "longrec/LongRecRuns.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace longrec {

namespace {

// Past the end of the series a sample reads as the empty elements a loader leaves there.
int runsValueAt(std::span<const int> values, int index) {
    return index >= 0 && index < int(values.size()) ? values[size_t(index)] : 0;
}

// Where a pass over first..last stops: at its first index without a time (one before the series
// or past its times), else after last. Found before the pass, so that the pass's loop looks at
// no time.
int runsTimedEnd(std::span<const QString> times, int first, int last) {
    if (first < 0) {
        return first;
    }
    const int held = int(std::min<qint64>(last, qint64(times.size()) - 1));
    for (int i = first; i <= held; ++i) {
        if (times[size_t(i)].isEmpty()) {
            return i;
        }
    }
    return std::max(first, held + 1);
}

// Room for every reference index a pass over first..last can use.
int runsTableSize(int last, int startRef) {
    return std::max({last, startRef, 0}) + 101;
}

// A pass's table begins empty.
void runsReset(RunPass& pass, int last, int startRef) {
    pass.runs.reset(runsTableSize(last, startRef));
}

// Calls step(i, read) for each index of first..end - 1, where read(k) gives the sample at k as
// runsValueAt does: plainly where every sample from i - behind to i + ahead is in the series, so
// that the day's indexes but a few at its edges are read without a check.
template <class Step>
void runsOver(std::span<const int> values, int first, int end, int behind, int ahead,
              const Step& step) {
    const int from = std::clamp(behind, first, end);
    const int to = std::clamp(int(values.size()) - ahead, from, end);
    const auto checked = [values](int k) { return runsValueAt(values, k); };
    const int* plain = values.data();
    const auto held = [plain](int k) { return plain[k]; };
    for (int i = first; i < from; ++i) {
        step(i, checked);
    }
    for (int i = from; i < to; ++i) {
        step(i, held);
    }
    for (int i = to; i < end; ++i) {
        step(i, checked);
    }
}

// The rows of a pass's runs, each written into its table once, when the run has ended, so that a
// day's pass writes each run's row once and reads none.
class RunRows {
public:
    explicit RunRows(RunTable& table)
        : m_table(table),
          m_lengths(table.length.data()),
          m_firsts(table.first.data()),
          m_lasts(table.last.data()),
          m_climbs(table.climb.data()),
          m_size(int(table.length.size())) {}

    // A run begun at `ref` of `length` samples from `first` to `last`, its largest movement
    // `moved`; a run of no sample or one begun outside the table is not stored. Inlined: a day's
    // pass can end a run at every sample.
    [[gnu::always_inline]] void put(int ref, int length, int first, int last, int moved) {
        if (length == 0 || ref < 0 || ref >= m_size) {
            return;
        }
        std::vector<int>& indexes = m_table.runIndexes;
        // A run begins at each index at most once after the first run, so only the first run's
        // index can be taken again: the later run takes the row and keeps the larger movement.
        const bool again = ref == m_firstStored;
        if (!again) {
            if (indexes.empty()) {
                m_firstStored = ref;
            }
            indexes.push_back(ref);
        }
        const std::size_t at = std::size_t(ref);
        m_lengths[at] = length;
        m_firsts[at] = first;
        m_lasts[at] = last;
        m_climbs[at] = std::max(again ? m_climbs[at] : 0, moved);
    }

    void finish() {
        // The runs after the first begin at rising indexes; a start reference past them stores
        // the first run out of order.
        std::vector<int>& indexes = m_table.runIndexes;
        if (indexes.size() > 1 && indexes[0] > indexes[1]) {
            std::sort(indexes.begin(), indexes.end());
        }
        m_table.indexed = true;
    }

private:
    RunTable& m_table;
    int* m_lengths;
    int* m_firsts;
    int* m_lasts;
    int* m_climbs;
    int m_size;
    int m_firstStored = -1;
};

// The run being followed as each new sample joins it: where it began, its length, its first and
// last value and its largest movement so far.
struct CurrentRun {
    int ref = 0;
    int length = 0;
    int first = 0;
    int last = 0;
    int moved = 0;

    [[gnu::always_inline]] void put(RunRows& rows) const {
        rows.put(ref, length, first, last, moved);
    }
    void take(int value, int amount) {
        if (length == 1) {
            first = value;
            moved = amount;
        }
        last = value;
        moved = std::max(moved, amount);
    }
};

// The pass's records: its longest run and deepest movement.
struct PassRecords {
    int longest = 0;
    int depth = 0;
    int depthLength = 0;
    int depthIndex = -1;

    void take(int index, int length, int amount, int span) {
        longest = std::max(longest, length);
        if (amount >= depth) {
            depth = amount;
            depthLength = span;
            depthIndex = index - span;
        }
    }
    void into(RunPass& pass) const {
        pass.longest = longest;
        pass.depth = depth;
        pass.depthLength = depthLength;
        pass.depthIndex = depthIndex;
    }
};

}  // namespace

RunTable::RunTable(int size)
    : length(size_t(std::max(size, 0))),
      first(size_t(std::max(size, 0))),
      last(size_t(std::max(size, 0))),
      climb(size_t(std::max(size, 0))) {}

void RunTable::reset(int size) {
    const std::size_t n = std::size_t(std::max(size, 0));
    const std::array<RunColumn*, 4> columns{&length, &first, &last, &climb};
    if (indexed) {
        for (RunColumn* column : columns) {
            for (const int at : runIndexes) {
                (*column)[std::size_t(at)] = 0;
            }
        }
    } else {
        // A table filled otherwise may hold a value anywhere in its storage.
        for (RunColumn* column : columns) {
            column->resize(column->capacity());
            std::fill(column->begin(), column->end(), 0);
        }
    }
    for (RunColumn* column : columns) {
        column->resize(n);
    }
    runIndexes.clear();
    // A pass stores at most one run at each index: its index list never grows by copying.
    runIndexes.reserve(n);
    indexed = false;
}

void RunTable::prepare(int size) {
    reset(size);
    // The allocator's zeros are written once more, which brings their pages in.
    for (RunColumn* column : {&length, &first, &last, &climb}) {
        std::fill(column->begin(), column->end(), 0);
    }
    runIndexes.resize(length.size());
    runIndexes.clear();
    // Every index holds no run, as the empty index list says.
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

RunPass declineRuns(std::span<const int> spo2, std::span<const QString> times, int first, int last,
                    int startRef, int window) {
    RunPass pass;
    declineRunsInto(pass, spo2, times, first, last, startRef, window);
    return pass;
}

void declineRunsInto(RunPass& pass, std::span<const int> spo2, std::span<const QString> times,
                     int first, int last, int startRef, int window) {
    runsReset(pass, last, startRef);
    RunRows rows(pass.runs);
    CurrentRun run{startRef};
    PassRecords records;
    // The spread between the run's highest and lowest value, over the whole run so far.
    int high = 0;
    int low = 100;
    // How many samples in a row, up to the one before, hold that sample's value: the look-back
    // over `window` samples becomes one comparison.
    int equalRun = 0;
    runsOver(spo2, first, runsTimedEnd(times, first, last), 1, 0, [&](int i, auto read) {
        const int value = read(i);
        const int before = read(i - 1);
        if (value >= 20 && value <= 100 && i - first >= window) {
            const bool plateau = window <= 0 || (before == value && equalRun >= window);
            if (value > before || plateau) {
                run.put(rows);
                run.ref = i;
                run.length = 0;
                high = 0;
                low = 100;
            } else {
                ++run.length;
                high = std::max(high, value);
                low = std::min(low, value);
                records.take(i, run.length, high - low, run.length);
                run.take(value, high - low);
            }
        }
        equalRun = equalRun > 0 && value == before ? equalRun + 1 : 1;
    });
    run.put(rows);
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
    runsReset(pass, last, startRef);
    RunRows rows(pass.runs);
    CurrentRun run{startRef};
    PassRecords records;
    // The run's lowest point so far and the run's length when it was reached.
    int low = 500;
    int lowLength = 0;
    runsOver(pulse, first, runsTimedEnd(times, first, last), 2, 1, [&](int i, auto read) {
        const int value = read(i);
        if (value <= 20 || value == 254 || value == 255 || i - first < 2) {
            return;
        }
        const bool falls = value > read(i + 1);
        const bool plateau = value == read(i - 1) && value == read(i - 2);
        if (falls || plateau) {
            run.put(rows);
            run.ref = i;
            run.length = 0;
            low = 500;
        }
        ++run.length;
        if (value < low) {
            low = value;
            lowLength = run.length;
        }
        // The climb from the run's lowest point so far up to this sample, over the samples
        // between.
        records.take(i, run.length, value - low, run.length - lowLength + 1);
        run.take(value, value - low);
    });
    run.put(rows);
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
            result.longestFall = std::max(result.longestFall, runs.fallAt(i));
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

// The totals of each threshold, in one pass over the table.
void countRunsInto(const RunTable& runs, int first, int last, int interval, int widthSec,
                   std::span<const int> thresholds, RunDirection direction,
                   std::span<RunTotals> totals) {
    const auto take = [&](int length, int moved) {
        if (qint64(length) * interval < widthSec) {
            return;
        }
        for (std::size_t t = 0; t < thresholds.size(); ++t) {
            if (moved >= thresholds[t]) {
                ++totals[t].count;
                totals[t].samples += length;
            }
        }
    };
    const std::size_t size = runs.length.size();
    const bool whole =
        runs.first.size() == size && runs.last.size() == size && runs.climb.size() == size;
    if (widthSec <= 0 || !whole) {
        for (int i = first; i <= last; ++i) {
            take(runs.lengthAt(i),
                 direction == RunDirection::Decline ? runs.fallAt(i) : runs.climbAt(i));
        }
        return;
    }
    // A width of some time passes over the indexes without a run, in the table or beyond it.
    const int from = std::max(first, 0);
    const int to = std::min(last, int(size) - 1);
    const bool decline = direction == RunDirection::Decline;
    if (runs.indexed) {
        const auto begin = std::lower_bound(runs.runIndexes.begin(), runs.runIndexes.end(), from);
        for (auto at = begin; at != runs.runIndexes.end() && *at <= to; ++at) {
            const std::size_t k = std::size_t(*at);
            take(runs.length[k], decline ? runs.first[k] - runs.last[k] : runs.climb[k]);
        }
        return;
    }
    for (int i = from; i <= to; ++i) {
        const std::size_t k = std::size_t(i);
        if (const int length = runs.length[k]; length != 0) {
            take(length, decline ? runs.first[k] - runs.last[k] : runs.climb[k]);
        }
    }
}

}  // namespace

RunTotals countRuns(const RunTable& runs, int first, int last, int interval, int widthSec,
                    int threshold, RunDirection direction) {
    RunTotals totals;
    countRunsInto(runs, first, last, interval, widthSec, {&threshold, 1}, direction, {&totals, 1});
    return totals;
}

std::array<RunTotals, 3> countRunRows(const RunTable& runs, int first, int last, int interval,
                                      int widthSec, const std::array<int, 3>& thresholds,
                                      RunDirection direction) {
    std::array<RunTotals, 3> totals;
    countRunsInto(runs, first, last, interval, widthSec, thresholds, direction, totals);
    return totals;
}

}  // namespace longrec
