/*
 * Turns the seconds left before the walk into one display and sound step. preRestSeconds supplies
 * the rest length and countDownStep subtracts the elapsed time from it; neither keeps state, so a
 * step is returned again if the same second is asked twice.
 */
#include "live/CountDownSchedule.h"

#include <cmath>
#include <cstdint>

namespace live {

namespace {

constexpr int kCountDownSlot = 7;
constexpr int kPreStartSlot = 6;

QString bigCaption(long k) {
    return QStringLiteral("歩行開始前 = %1 秒").arg(k);
}

QString smallCaption(long k) {
    return QStringLiteral("歩行開始前 =   %1 秒").arg(k);
}

}  // namespace

// A rest of 180 s at 150 s elapsed leaves 30 and shows the panel. Matching is exact, so a second
// that the caller skips loses its step.
std::optional<CountDownStep> countDownStep(long elapsedSec, long preRestSec) {
    const long k = preRestSec - elapsedSec;
    CountDownStep step;
    switch (k) {
        case 30:
        case 20:
        case 10:
            step.panel = CountDownStep::Panel::Show;
            step.caption = bigCaption(k);
            step.sound = QStringLiteral("kaishimae_1.wav");
            step.soundSlot = kCountDownSlot;
            step.voiceGuardMs = 1000;
            return step;
        // Hides the panel 4 seconds after the steps at 30 and 20. The step at 10 has no such
        // partner, so the panel stays up for the single-digit captions.
        case 26:
        case 16:
            step.panel = CountDownStep::Panel::Hide;
            return step;
        case 9:
        case 8:
        case 7:
        case 6:
        case 5:
        case 4:
        case 2:
            step.caption = smallCaption(k);
            return step;
        case 3:
            step.caption = smallCaption(k);
            step.sound = QStringLiteral("kaishimae_4_2sec.wav");
            step.soundSlot = kPreStartSlot;
            step.voiceGuardMs = 7000;
            return step;
        case 1:
            step.caption = smallCaption(k);
            step.holdChimes = true;
            return step;
        default:
            return std::nullopt;
    }
}

// "2.5" rounds to 2 and gives 120; 546 minutes give 32760, while 547 would give 32820 and return
// -1. Both 0 and -1 leave no positive remainder for a non-negative elapsed time, so no step
// follows.
long preRestSeconds(const QString& minutesText) {
    bool ok = false;
    const double minutes = minutesText.trimmed().toDouble(&ok);
    if (!ok) {
        return 0;
    }
    // Past 546 minutes the 16-bit product overflows and no count-down row can match.
    const long seconds = std::lround(std::nearbyint(minutes)) * 60;
    return seconds > INT16_MAX || seconds < INT16_MIN ? -1 : seconds;
}

}  // namespace live
