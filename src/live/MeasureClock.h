#pragma once

#include <QString>
#include <functional>
#include <optional>

// The measurement clock of a live walk test: where a counted second falls, the one-minute
// steps, the Borg slots of the minutes and the seconds around a minute boundary.
namespace live {

enum class ClockPhase { None, PreRestStart, PreRest, Walk, Recovery };

// Phase lengths in seconds and the pre-rest step in minutes.
struct PhaseSeconds {
    int preStep = 1;
    int pre = 0;
    int walk = 0;
    int recovery = 0;
};
// The phase of the effective elapsed second t (the first counted second starts the rest).
ClockPhase clockPhase(int t, const PhaseSeconds& s);

// Seconds since the step began at startSec, both seconds of the day. A step that began before
// midnight goes on counting after it, whether or not a tick fell on 00:00:00.
int stepElapsed(int nowSec, int startSec);

// The first slot of from..to whose Borg box is enabled; none leaves the slot unchanged.
std::optional<int> slotAdvance(int from, int to, const std::function<bool(int)>& enabled);

// The prompt flag index of a slot on the test's own minute axis; -1 outside the flags.
int promptMinute(int slot, int preSteps, int walkSteps);

// The seconds of the measurement time "hh:mm:ss" in 30..34: an open prompt times out.
bool promptTimeoutSecond(const QString& measureTime);

// Whether the comment and help windows are hidden at this phase caption: seconds 00..05 of a
// count-down ("まで"), 55..59 of a count-up ("より"), else second 00.
bool hideBeforeBoundary(const QString& caption);

// The end of the minute bar: the full step while a prompt is open, else up to the current
// second of the measurement time.
int minuteBarEnd(bool promptOpen, const QString& measureTime);

}  // namespace live
