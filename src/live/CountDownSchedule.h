#pragma once

#include <QString>
#include <optional>

// The last 30 seconds before the walk start: what the prompt panel shows and which sound plays
// at each remaining second.
namespace live {

struct CountDownStep {
    enum class Panel { Keep, Show, Hide };
    Panel panel = Panel::Keep;
    // Empty: the caption stays as it is.
    QString caption;
    // Empty: no sound.
    QString sound;
    int soundSlot = 0;
    // Milliseconds the voice guard runs from this step; 0 leaves it alone.
    int voiceGuardMs = 0;
    // The chimes hold from here until the walk has started.
    bool holdChimes = false;
};

// The step for elapsed test seconds against the pre-walk rest in seconds; none when no
// remaining-seconds row matches exactly.
std::optional<CountDownStep> countDownStep(long elapsedSec, long preRestSec);

// The pre-walk rest in seconds from the parameter text of its minutes (rounded, halves to even;
// 0 for a text that is no number; -1 past the 16-bit range of the seconds).
long preRestSeconds(const QString& minutesText);

}  // namespace live
