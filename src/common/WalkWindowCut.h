#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

#include "store/PlotArray.h"
#include "store/PlotTimes.h"

// Cutting the walk-test window out of a recording around a known walk-start clock time: the
// pre-walk rest before the walk start, the walk and the recovery after it, padded with empty
// samples where the recording ends too early, and the walk-stop fill that ends the walk area at
// an early stop. Indices are 32-bit, so a day-long recording is cut like a short one; nothing
// is read or written outside the series (a missing element reads as 0 or an empty time).
namespace analysis {

// The no-value code an empty sample carries in SpO2 and pulse rate.
constexpr int kEmptySample = 254;

// The six parallel series of the shown recording that a cut extends and pads.
struct CutSeries {
    std::vector<int>& spo2;
    std::vector<int>& pulse;
    std::vector<QString>& time;
    store::PlotArray<int>& plotSampleNo;
    store::PlotTimes& plotTime;
    std::vector<int>& spo2Marked;
};

// The series as they were before a walk-stop fill, so that the fill can be undone.
struct CutSeriesCopies {
    std::vector<int>& spo2;
    std::vector<int>& pulse;
    std::vector<QString>& time;
    store::PlotArray<int>& plotSampleNo;
    store::PlotTimes& plotTime;
};

// Puts copy elements 1 to `last` back into the five copied series (a cut undone before the
// window is cut again on the same series).
void restoreCutSeries(CutSeries& series, const CutSeriesCopies& copies, qint32 last);

// "hh:mm:ss" of a walk-start caption "歩行開始時刻 ：10時05分00秒", and "00:mm:ss" of a walk-stop
// caption such as "歩行中止 ：04分00秒"; empty when the caption has no "：".
QString walkStartTimeFromCaption(const QString& caption);
QString walkStopTimeFromCaption(const QString& caption);

struct WalkStopFillInputs {
    qint32 sampleCount = 0;
    int interval = 1;
    // The window length n in samples.
    qint32 windowSamples = 0;
    QString walkStartTime;
    // Walk time from the walk start to the stop, "00:mm:ss".
    QString walkStopTime;
    // The walk length in whole minutes the last window build or Borg set-up left.
    int walkSteps = 0;
};

struct WalkStopFillResult {
    QString remainingTime;
    // The first empty sample and how many there are.
    qint32 firstFilled = 0;
    qint32 fillCount = 0;
    bool copied = false;
};

// Fills the walk time left after the stop with empty samples and moves what was recorded after
// the stop behind them. A stop later than the walk length leaves no time to fill.
WalkStopFillResult fillWalkStop(const WalkStopFillInputs& in, CutSeries& series,
                                CutSeriesCopies& copies);

// A phase that the picked walk start leaves shorter than set.
enum class ShortPhase { PreRest, Recovery, Walk };

struct CutInputs {
    QString walkStartTime;
    qint32 sampleCount = 0;
    int interval = 1;
    QString preMinutes;
    QString walkMinutes;
    QString postMinutes;
    // The previous window: its walk-start sample (kept when no sample reaches the walk start),
    // its first sample and its pad kind (0 asks for a new classification).
    double walkStartSample = 0;
    qint32 windowFirst = 0;
    int padKind = 0;
    // A walk-stop marker with the walk area ending at the stop.
    bool walkStopFill = false;
    QString walkStopTime;
    int walkSteps = 0;
    // A walk start the operator picked as a plot position of the whole recording: it replaces the
    // search for the walk-start time, which then only clocks a walk-stop fill. Such a cut always
    // classifies its padding and keeps its bands from the window start.
    std::optional<qint32> walkStartPosition;
    // Asked before a short phase is taken; false abandons the cut. Unset, every short phase is
    // taken without a question.
    std::function<bool(ShortPhase)> confirmShort;
};

enum class CutOutcome {
    // No usable walk-start time or phase length: only the window count changed.
    NoWalkStart,
    // The window start has no time: the cut stops with the range begun.
    NoWindowStart,
    // The walk runs past a recording shorter than the pre-walk rest: nothing was padded.
    Refused,
    // The operator declined a short phase (`declined` says which): nothing was padded.
    Declined,
    Built,
};

// The window state a cut leaves. Which parts count depends on the outcome: NoWalkStart sets
// only windowSamples; NoWindowStart and Refused also the walk start, the pre-walk rest and the
// range start; Built everything.
struct CutResult {
    CutOutcome outcome = CutOutcome::NoWalkStart;
    // 0 the recording covers the window (or a walk-stop fill ran), 1 the recovery was padded,
    // 2 the walk and the recovery were padded.
    int cutKind = 0;
    int padKind = 0;
    double walkStartSample = 0;
    int preRestSamples = 0;
    int preRestShortfall = 0;
    // No shortfall: the shortfall kept by the trend drawing is cleared too.
    bool clearShortfallKeep = false;
    std::optional<int> postRestSamples;
    qint32 tailShortfall = 0;
    qint32 windowSamples = 0;
    qint32 windowFirst = 0;
    double rangeStart = 0;
    qint32 rangeStartIndex = 0;
    qint32 rangeEndIndex = 0;
    qint32 rangeStartSample = 0;
    qint32 rangeEndSample = 0;
    QString graphWalkStartTime;
    QString windowEndTime;
    int bandRestStart = 0;
    int bandWalkStart = 0;
    int bandWalkEnd = 0;
    int bandRestEnd = 0;
    std::optional<WalkStopFillResult> walkStop;
    std::optional<ShortPhase> declined;
};

CutResult cutWalkWindow(const CutInputs& in, CutSeries& series, CutSeriesCopies& copies);

}  // namespace analysis
