#pragma once

#include <QString>
#include <array>
#include <span>
#include <vector>

#include "longrec/LongRecZeroedAllocator.h"
#include "store/SharedClock.h"

namespace longrec {

// A column of a run table, zeroed by its allocator.
using RunColumn = std::vector<int, ZeroedAllocator<int>>;
// A list of a table's run indexes, written by a pass before it is read.
using RunIndexList = std::vector<int, UnfilledAllocator<int>>;

// Runs found by a pass, each stored at its reference index: the index at which the pass began
// it. Indexes that hold no run keep length 0.
struct RunTable {
    explicit RunTable(int size = 0);
    // Empties the table to `size` indexes in storage it has written once, so that passes over up
    // to that many indexes find every page they write already in memory. A pass empties the
    // table as it goes, clearing only the earlier runs it does not write over.
    void prepare(int size);
    int lengthAt(int index) const;
    // First value minus last value: how far a decline run fell.
    int fallAt(int index) const;
    // How far a rise run climbed: from its lowest point to its highest point after it.
    int climbAt(int index) const;

    RunColumn length;
    RunColumn first;
    RunColumn last;
    RunColumn climb;
    // The indexes that hold a run, ascending, where `indexed`: a pass keeps them so that a count
    // costs what the runs cost; a table filled otherwise is walked whole.
    RunIndexList runIndexes;
    // Storage for the next pass's list, which then holds this pass's runs while that pass clears
    // those it does not write over.
    RunIndexList earlierIndexes;
    bool indexed = false;
};

// A pass over a stretch of samples: its runs, the longest run length, and its deepest movement
// (its amount, its length in samples and the index its time is read from; -1 when the pass found
// none). A decline pass measures the spread between a run's highest and lowest value; a rise pass
// measures a climb from a run's lowest point to a later highest point, so a fall never counts.
struct RunPass {
    RunTable runs;
    int longest = 0;
    int depth = 0;
    int depthLength = 0;
    int depthIndex = -1;
};

// Readies a pass's table for the passes over indexes up to `last` that begin their first run
// there or before.
void preparePass(RunPass& pass, int last);

// How many samples before a decline sample are looked back on at a sampling interval, so that
// a plateau of about ten seconds ends a decline run; 0 where no run can form.
int declineWindow(int interval);

// Runs of SpO2 decline over the indexes first..last. A valid sample (20..100) ends the current
// run when it rises above the sample before it or equals each of the `window` samples before it
// (taken as stored, so a missing 254 or 255 counts as higher); otherwise it extends the run.
// Invalid samples neither end nor extend a run; the first `window` indexes are only looked back
// on; the pass ends at the first sample without a time. The first run is stored at startRef.
RunPass declineRuns(std::span<const int> spo2, std::span<const QString> times, int first, int last,
                    int startRef, int window);
// declineRuns into a pass whose table storage is kept from an earlier pass.
void declineRunsInto(RunPass& pass, std::span<const int> spo2, std::span<const QString> times,
                     int first, int last, int startRef, int window);
// Where a pass over first..last stops: at its first index without a time (one before the series
// or past its times), else after last. The texts of `known`, shared clock texts as their writer
// noted them, have a time each and are not looked at.
int timedEnd(std::span<const QString> times, int first, int last,
             const store::SharedClockStretch& known = {});
// declineRunsInto for a pass over first..last that stops at `end`, as timedEnd found it: passes
// over the same samples look at the times once.
void declineRunsUpTo(RunPass& pass, std::span<const int> spo2, int first, int end, int last,
                     int startRef, int window);

// Runs of pulse-rate rise over the indexes first..last. A valid pulse rate (above 20, not 254 or
// 255) begins a new run when the next sample falls below it or when it ends a three-sample
// plateau; either way it belongs to the current run. The first two indexes are only looked
// back on. A run begins at a top before a fall, so its climb is taken from its lowest point on.
RunPass riseRuns(std::span<const int> pulse, std::span<const QString> times, int first, int last,
                 int startRef);
// riseRuns into a pass whose table storage is kept from an earlier pass.
void riseRunsInto(RunPass& pass, std::span<const int> pulse, std::span<const QString> times,
                  int first, int last, int startRef);
// riseRunsInto for a pass over first..last that stops at `end`, as timedEnd found it.
void riseRunsUpTo(RunPass& pass, std::span<const int> pulse, int first, int end, int last,
                  int startRef);

// Whether the run at `index` lasts at least widthSec seconds and fell by at least minFall.
bool declineQualifies(const RunTable& runs, int index, int interval, int widthSec, int minFall);

// A qualifying decline run as the run graphs show it: its bar and marker reach `barLength`
// samples, the marker highlighted for the pass's longest run.
struct DeclineBar {
    int index = 0;
    int barLength = 0;
    bool longest = false;
};

struct QualifiedDeclines {
    std::vector<DeclineBar> bars;
    // The longest qualifying run, its fall, and the index its time is read from (-1 when none
    // qualified).
    int longestLength = 0;
    int longestFall = 0;
    int longestTimeIndex = -1;
};

// Walks the indexes first..last for runs that qualify against minFall. A run keeps one length
// for its bar, the longest run and the rows, so a run that just reaches widthSec is counted.
// The fall kept is the longest run's own; of runs of equal length the earlier one is kept.
QualifiedDeclines qualifyDeclines(const RunTable& runs, int longest, int first, int last,
                                  int interval, int widthSec, int minFall);

// The runs over first..last that last at least widthSec seconds and moved by at least
// `threshold` in their direction, and their total length in samples.
struct RunTotals {
    int count = 0;
    qint64 samples = 0;
};
enum class RunDirection { Decline, Rise };
RunTotals countRuns(const RunTable& runs, int first, int last, int interval, int widthSec,
                    int threshold, RunDirection direction);
// countRuns for the three rows of a table at once.
std::array<RunTotals, 3> countRunRows(const RunTable& runs, int first, int last, int interval,
                                      int widthSec, const std::array<int, 3>& thresholds,
                                      RunDirection direction);

// The rows' counts of a decline and a rise table, and the range and settings they were counted
// over.
struct RunRowCounts {
    bool made = false;
    std::array<int, 10> key{};
    std::array<RunTotals, 3> decline;
    std::array<RunTotals, 3> rise;
};

}  // namespace longrec
