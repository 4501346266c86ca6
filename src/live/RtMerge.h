#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "store/PlotRead.h"
#include "store/TestRecord.h"

// Placing an RT-capture log, kept on the PC clock, on a recording downloaded from the oximeter,
// which kept its own clock: the match of the two, the sample position of every logged event and
// the texts the main window shows of them.
namespace live::rtmerge {

// Seconds from day 0 of the date numbering: the date and the time of day in one number, so that
// a recording running over midnight keeps counting forward.
using Moment = qint64;

// The downloaded recording as the merge reads it.
struct Recording {
    QString startDate;                            // "yyyy/mm/dd"
    const std::vector<QString>* times = nullptr;  // "hh:mm:ss" per sample
    int windowSamples = 0;                        // the last index searched
    int interval = 0;                             // seconds between two samples
};

enum class Match { Ok, DateMismatch, NoStart, Late };

struct MatchResult {
    Match outcome = Match::NoStart;
    // The first sample with a valid time, and D: seconds from it to the capture's rest start.
    int firstValid = 0;
    qint64 offset = 0;
    // The capture's rest start on the recording's clock.
    Moment restStart = 0;
};

// Checks that the capture begun at restStartTime on testDate lies in the recording: its date,
// the first sample with a time, the oximeter started before the capture (else Late, with the
// offset found), and a sample within one interval of the capture's start, found below the last
// index.
MatchResult matchCapture(const QString& testDate, const QString& restStartTime,
                         const Recording& recording);

// What turns an RT second into a sample position: the seconds waited before the walk, which the
// RT axis leaves out, the offset D and the recording's own interval.
struct Placement {
    int waitSec = 0;
    qint64 offset = 0;
    int firstValid = 0;
    int interval = 1;
};

// x / d rounded to the nearest whole number, a half going to the even neighbour.
qint64 nearestEven(qint64 x, qint64 d);
int samplePosition(qint64 rtSec, const Placement& p);

// The rest markers of the log as sample positions: entries 1..10 up to the first start of 0; a
// marker without a length ends the count before it (its positions are still set).
struct RestMarks {
    std::array<int, 11> start{};
    std::array<int, 11> end{};
    std::array<QString, 11> startText;
    std::array<QString, 11> lengthText;
    int count = 0;
};
RestMarks restMarks(const store::Test_Record& r, const Placement& p);

// 355 on every sample from the start to the end of each counted marker that has an end;
// positions outside the series are skipped.
void markRests(std::vector<int>& marked, const RestMarks& marks);

// Comment times 1..10 as positions, up to the first time of 0; later entries keep their values.
void placeComments(const store::Test_Record& r, const Placement& p, std::array<int, 11>& comments);

// The rest list: start "( mm:ss )" and length "mm分ss秒" of markers 1..5 with a start text.
std::array<QString, 10> restListCaptions(const RestMarks& marks);

// A stored Borg value as the main window shows it: blank, "0.1" (zero), 0 and the codes above
// 20 ("100" not entered, "200" after the test) show "0".
struct BorgSlot {
    QString text;
    double value = 0;
};
BorgSlot borgSlot(const QString& stored);

// "歩行中止タイム： mm分ss秒" of a walk-stop time "hh:mm:ss".
QString stopCaption(const QString& walkStopTime);
// The walk time left at the stop marker.
QString stopRemaining(int walkMin, const QString& stopAfterWalkStart);

// The walked distance and the last incomplete lap, each "0" when blank, summed; nothing when one
// is no number or the sum leaves the 16-bit range.
std::optional<QString> distanceSum(const QString& distance, const QString& remainder);

// The moment of the walk start: the first moment at or after the rest start with that time of
// day; nothing for a time that is no time or midnight.
std::optional<Moment> walkStartMoment(Moment restStart, const QString& walkStartTime);
// The plotted point at the walk start: the first of points 2..windowSamples + 1 whose moment is
// at or after walkStart, the points counted on from the day of the recording's first valid
// sample.
std::optional<int> walkStartPoint(store::PlotRead<QString> plotTimes, int windowSamples,
                                  const MatchResult& match, const Recording& recording,
                                  Moment walkStart);

}  // namespace live::rtmerge
