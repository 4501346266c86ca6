#pragma once

#include <QString>
#include <stdexcept>

#include "device/ComPortSearch.h"

// The rules of the live test's start/stop button: its states, the numbers the start and the
// measurement start compute, the texts its messages show and the checks of the automatic end.
namespace device {

// The state of the live test, read from the button's caption.
enum class LiveState { Idle, Connecting, MeasureReady, WalkReady, Measuring, Over, Other };

LiveState liveState(const QString& caption);

// A runtime failure of the start/stop handler with the number its failure path reports
// (6 overflow, 11 division by zero, 13 type mismatch, 100 a port opening that took too long).
class LiveFailure : public std::runtime_error {
public:
    explicit LiveFailure(int number);
    int number() const { return m_number; }

private:
    int m_number;
};

// kFailureOverflow (6) and kFailureSlowOpening (100) are the port routines' own numbers.
constexpr int kFailureDivisionByZero = 11;
constexpr int kFailureTypeMismatch = 13;

// The message of the failure path: a busy or missing port (8002, 8005) or any other failure.
QString portFailureMessage(int failure, int devSlot, int comPort);

// Whole seconds between the clock texts around the port's reopening; no day wrap.
int openingSeconds(const QString& startText, const QString& endText);
bool openingTooSlow(int seconds);

// Planned samples of a walk test: the three phase minutes as 16-bit whole numbers, summed and
// times 60 in 16-bit arithmetic, divided by the sampling interval and rounded half to even.
// Throws LiveFailure for a text that is no number, an overflow or an interval of 0.
int plannedSamples(const QString& preRest, const QString& walk, const QString& postRest,
                   int interval);

// Samples of a continuous measurement of 3, 6, 12 or 24 hours (index 0..3); `fallback` for any
// other index.
int continuousSamples(int hoursIndex, int interval, int fallback);

// Whether the end offers the return to the walk-start wait: within the redo window after the
// walk start, by the walked seconds and by the clock.
struct RetryWindow {
    QString phaseCaption;
    QString walkStartTime;
    int walkElapsedSec = 0;
    int retryWindowSec = 0;
    int walkStartMode = 0;
    int nowSeconds = 0;
};
bool backToWaitingOffered(const RetryWindow& w);

// "歩行中止タイム： " with the walked time the phase caption shows after its "：".
QString walkStopCaption(const QString& phaseCaption);

// The first line and the instruction of the distance-remainder question.
QString remainderPrompt(int laps, const QString& distance);

// Lap length times laps, rounded to whole metres. The figure only informs the remainder question
// of the save, so a lap length that is no number (an empty box) counts 0 and never stops it.
int walkedDistance(const QString& lapLength, int laps);

// The automatic end's checks after a receive event.
struct AutoEndState {
    int elapsedSamples = 0;
    int testSamples = 0;
    int liveEnded = 0;
    int autoStopOff = 0;
    int stopAfterRecovery = 0;
    int runMode = 0;
    int spo2RecoveryIndex = 0;
    int pulseRecoveryIndex = 0;
    QString recoveryDoneTime;
    int nowSeconds = 0;
};

struct AutoEndStep {
    // Measuring on (automatic stop OFF, or waiting for the recovery): the status line shows
    // `statusCaption`, the run mode turns 4 and the planned samples grow by 2.
    bool runOn = false;
    bool autoStopOff = false;
    QString statusCaption;
    // The recovery time to keep once both recoveries are found.
    QString recoveryDoneTime;
    // The checks reached the end: the time after the test is over.
    bool reachedEnd = false;
    // The end sequence begins (or goes on waiting for its second 31).
    bool endSequence = false;
};

// `nowText` is the current clock time "hh:mm:ss", taken when both recoveries are first found.
AutoEndStep autoEndStep(const AutoEndState& s, const QString& nowText);

// The end waits until the seconds of the elapsed-time display "hh:mm:ss" pass 30.
bool endSecondReached(const QString& elapsedClock);

// "経過時間 ：" with the minutes and seconds of the elapsed samples.
QString endWaitCaption(int elapsedSeconds);

QString continuousEndText(const QString& hoursCaption);

}  // namespace device
