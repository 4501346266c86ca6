#include "longrec/LongRecRuns.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace longrec {

namespace {

// Past the end of the series a sample reads as the empty elements a loader leaves there.
int runsValueAt(std::span<const int> values, int index) {
    return index >= 0 && index < int(values.size()) ? values[size_t(index)] : 0;
}

bool runsTimeMissing(std::span<const QString> times, int index) {
    return index < 0 || index >= int(times.size()) || times[size_t(index)].isEmpty();
}

// Room for every reference index a pass over first..last can use.
int runsTableSize(int last, int startRef) {
    return std::max({last, startRef, 0}) + 101;
}

// A pass's table begins empty.
void runsReset(RunPass& pass, int last, int startRef) {
    pass.runs.reset(runsTableSize(last, startRef));
}

// The current run of a pass and the pass's records, as each new sample joins the run. The
// records are kept here and handed to the pass at the end, so that the table's writes never
// make them be read again.
template <RunDirection direction>
struct RunsTracker {
    RunsTracker(RunPass& pass, int startRef, int lowStart)
        : pass(pass),
          lengths(pass.runs.length.data()),
          firsts(pass.runs.first.data()),
          lasts(pass.runs.last.data()),
          climbs(pass.runs.climb.data()),
          size(int(pass.runs.length.size())),
          lowStart(lowStart),
          low(lowStart) {
        point(startRef);
    }

    // The table keeps its size through the pass: whether a run is stored is known at its start.
    void point(int index) {
        ref = index;
        stored = ref >= 0 && ref < size;
    }

    void restart(int index) {
        length = 0;
        point(index);
        high = 0;
        low = lowStart;
    }

    void extend(int index, int value) {
        ++length;
        longest = std::max(longest, length);
        const auto [amount, span] =
            direction == RunDirection::Decline ? spread(value) : climb(value);
        if (amount >= depth) {
            depth = amount;
            depthLength = span;
            depthIndex = index - span;
        }
        if (stored) {
            const std::size_t at = std::size_t(ref);
            if (lengths[at] == 0) {
                pass.runs.runIndexes.push_back(ref);
            }
            lengths[at] = length;
            if (length == 1) {
                firsts[at] = value;
            }
            lasts[at] = value;
            climbs[at] = std::max(climbs[at], amount);
        }
    }

    // The spread between the run's highest and lowest value, over the whole run so far.
    std::pair<int, int> spread(int value) {
        high = std::max(high, value);
        low = std::min(low, value);
        return {high - low, length};
    }

    // The climb from the run's lowest point so far up to this sample, over the samples between.
    std::pair<int, int> climb(int value) {
        if (value < low) {
            low = value;
            lowLength = length;
        }
        return {value - low, length - lowLength + 1};
    }

    void finish() {
        // A start reference past the pass's indexes stores its run out of order.
        std::vector<int>& indexes = pass.runs.runIndexes;
        if (!std::is_sorted(indexes.begin(), indexes.end())) {
            std::sort(indexes.begin(), indexes.end());
        }
        pass.runs.indexed = true;
        pass.longest = longest;
        pass.depth = depth;
        pass.depthLength = depthLength;
        pass.depthIndex = depthIndex;
    }

    RunPass& pass;
    int* lengths;
    int* firsts;
    int* lasts;
    int* climbs;
    int size;
    int ref = 0;
    bool stored = false;
    int lowStart;
    int length = 0;
    int high = 0;
    int low;
    int lowLength = 0;
    int longest = 0;
    int depth = 0;
    int depthLength = 0;
    int depthIndex = -1;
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
    RunsTracker<RunDirection::Decline> run(pass, startRef, 100);
    // How many samples in a row, up to the one before, hold that sample's value: the look-back
    // over `window` samples becomes one comparison.
    int equalRun = 0;
    int n = 0;
    for (int i = first; i <= last; ++i) {
        ++n;
        if (runsTimeMissing(times, i)) {
            break;
        }
        const int value = runsValueAt(spo2, i);
        const int before = runsValueAt(spo2, i - 1);
        if (value >= 20 && value <= 100 && n > window) {
            const bool plateau = window <= 0 || (before == value && equalRun >= window);
            if (value > before || plateau) {
                run.restart(i);
            } else {
                run.extend(i, value);
            }
        }
        equalRun = equalRun > 0 && value == before ? equalRun + 1 : 1;
    }
    run.finish();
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
    RunsTracker<RunDirection::Rise> run(pass, startRef, 500);
    int n = 0;
    for (int i = first; i <= last; ++i) {
        ++n;
        if (runsTimeMissing(times, i)) {
            break;
        }
        const int value = runsValueAt(pulse, i);
        if (value <= 20 || value == 254 || value == 255 || n <= 2) {
            continue;
        }
        const bool falls = value > runsValueAt(pulse, i + 1);
        const bool plateau =
            value == runsValueAt(pulse, i - 1) && value == runsValueAt(pulse, i - 2);
        if (falls || plateau) {
            run.restart(i);
        }
        run.extend(i, value);
    }
    run.finish();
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
