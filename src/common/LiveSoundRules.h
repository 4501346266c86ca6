#pragma once

#include <QString>
#include <optional>

// The decisions of the live test's repeating sounds: the pulse beep, the alarm repeat, the
// reception watchdog and the blink of a walking prompt.
namespace live {

// A sound file named in the parameter file, blanks trimmed, when it is a plain file name of the
// program folder; none for an empty name or one with a folder part, ".." or a control
// character, which could reach a file outside the folder.
std::optional<QString> parameterSoundFile(const QString& name);

// The pulse read-out gives no beat: empty, "xxx", "---" or "sss".
bool pulseReadoutSilent(const QString& caption);
// The read-out itself is an alarm: empty, "xxx" or "sss" ("---" is the link alarm's, not this).
bool readoutAlarm(const QString& caption);

// One tick of the alarm repeat, which counts 2 per tick against the wait setting.
struct AlarmTick {
    enum class Action { Wait, Stop, Sound };
    Action action = Action::Wait;
    int count = 0;
};
AlarmTick alarmTick(int count, int waitSec, bool alarmHolds);

// One tick of the reception watchdog: lost once the count has passed twice the wait setting.
// A lost tick takes a count above 100 back to the wait, so the report goes on at that pace.
struct WatchdogTick {
    bool lost = false;
    int count = 0;
};
WatchdogTick watchdogTick(int count, int waitSec);

// One tick of a walking prompt's blink: the text shows orange with the call for the first
// nine ticks, flashing white between calls, then orange and silent until the fifteenth.
struct PromptTick {
    bool ends = false;
    bool orange = true;
    bool call = false;
    int intervalMs = 0;
};
PromptTick promptTick(int tickCount, bool isOrange);

}  // namespace live
