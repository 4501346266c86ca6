#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Where a live measurement stands, as the graph panel tells the operator at every sample: the
// phase caption, the elapsed labels, the count-down cue and the walking prompts.
namespace live {

// "mm分ss秒" of s seconds; hours are not shown.
QString minutesSecondsText(int seconds);
// "hh時間mm分ss秒" of s seconds.
QString hoursMinutesSecondsText(int seconds);

// The stage of the test a draw finds, by run mode and samples.
enum class Stage {
    Hidden,          // no live test
    WaitingRest,     // run mode 1, the rest still running
    WaitingForWalk,  // run mode 1, the rest over: the operator starts the walk
    Continuous,      // run mode 2
    PreRest,         // run mode 3 before the walk
    Walk,            // run mode 3 during the walk
    AfterWalk,       // run mode 3 after the walk
    AfterTest,       // run mode 4 measuring on after the planned time
    Check,           // run mode 4, the connection check
};

struct PhaseInput {
    int runMode = 0;
    int sampleNo = 0;        // g_Live_Sample_No
    int windowFirst = 0;     // g_Window_First
    int interval = 1;        // g_Comm_Interval_Sec
    int walkStopSkip = 0;    // g_Walk_Stop_Skip
    int walkStopSample = 0;  // g_Walk_Stop_Sample
    int walkStopMode = 0;    // g_Walk_Stop_Mode
    int afterTest = 0;       // g_After_Test_Phase
    int preSec = 0;          // pre-walk rest seconds
    int walkSec = 0;         // walk seconds
    int plannedMinutes = 0;  // rest, walk and recovery steps together
};

struct PhaseView {
    Stage stage = Stage::Hidden;
    QString caption;
    // g_Live_Phase: 1 before the walk, 2 walk or continuous, 3 after the walk; 0 unchanged.
    int phase = 0;
    // Seconds of the test on the sample clock, and seconds since the walk start (run mode 3).
    int elapsed = 0;
    int walked = 0;
};

PhaseView phaseView(const PhaseInput& in);

// The seconds shown in the sample-elapsed label: samples, not seconds.
int sampleElapsedSeconds(const PhaseInput& in);

// The clock-elapsed label: "経過時間：" and the clock time since start (seconds of the day,
// across midnight), shifted by offset. e is the seconds since start, 0 past 32767.
struct ClockElapsed {
    QString text;
    int seconds = 0;
};
ClockElapsed clockElapsed(int nowSec, int startSec, int offset);

// The cue around the walk start in run modes 0, 1 and 3.
enum class WalkCue { None, CountDown, WalkStartCaption, HidePopup };
WalkCue walkCue(int runMode, int elapsed, int preSec);

// The walking prompt due at w seconds after the walk start among the rows of a prompt list
// ("mm:ss  text"): the first row whose time t has t <= w <= t + 2; none when no row matches or
// the row taken is empty.
std::optional<QString> walkingPrompt(const QStringList& rows, int walked);

// The rows of the prompt list a prompt mode takes: rows 1..10 of pick list 6 for mode 2 (list
// II), else rows 1..20 of pick list 5 (list I).
QStringList walkingPromptRows(const std::array<std::array<QString, 201>, 7>& pickLists, int mode);

}  // namespace live
