/*
 * Sorts the seconds of a walk test into phases, steps, Borg slots and prompt windows. The
 * functions keep no state: the caller passes in times and captions and acts on the result.
 */
#include "live/MeasureClock.h"

namespace live {

namespace {

constexpr int kDay = 86400;

}  // namespace

ClockPhase clockPhase(int t, const PhaseSeconds& s) {
    if (t == s.preStep) {
        return ClockPhase::PreRestStart;
    }
    if (s.preStep < t && t <= s.pre) {
        return ClockPhase::PreRest;
    }
    // Each phase excludes its first bound and includes its last: with pre 180 and walk 360, second
    // 180 is still rest, 181..540 are walk.
    if (s.pre < t && t <= s.pre + s.walk) {
        return ClockPhase::Walk;
    }
    if (s.pre + s.walk < t && t <= s.pre + s.walk + s.recovery) {
        return ClockPhase::Recovery;
    }
    return ClockPhase::None;
}

int stepElapsed(int nowSec, int startSec) {
    const int elapsed = nowSec - startSec;
    // From 86390 to 5 the difference is -86385, and adding a day gives 15.
    return elapsed < 0 ? elapsed + kDay : elapsed;
}

std::optional<int> slotAdvance(int from, int to, const std::function<bool(int)>& enabled) {
    for (int slot = from; slot <= to; ++slot) {
        if (enabled(slot)) {
            return slot;
        }
    }
    return std::nullopt;
}

int promptMinute(int slot, int preSteps, int walkSteps) {
    int minute = slot;
    if (slot >= 50) {
        // With 3 rest and 6 walk steps, slot 25 gives 4 and slot 50 gives 10.
        minute = slot + preSteps + walkSteps - 49;
    } else if (slot >= 25) {
        minute = slot + preSteps - 24;
    }
    return minute >= 0 && minute <= 74 ? minute : -1;
}

bool promptTimeoutSecond(const QString& measureTime) {
    const QString s = measureTime.trimmed().mid(6, 2);
    bool ok = false;
    const int second = s.toInt(&ok);
    return ok && s.size() == 2 && second >= 30 && second <= 34;
}

bool hideBeforeBoundary(const QString& caption) {
    const QString text = caption.trimmed();
    const qsizetype mark = text.indexOf(QStringLiteral("分"));
    if (mark < 0) {
        return false;
    }
    bool ok = false;
    const int s = text.mid(mark + 1, 2).toInt(&ok);
    if (!ok) {
        return false;
    }
    if (text.contains(QStringLiteral("まで"))) {
        return s >= 0 && s <= 5;
    }
    if (text.contains(QStringLiteral("より"))) {
        return s >= 55 && s <= 59;
    }
    return s == 0;
}

int minuteBarEnd(bool promptOpen, const QString& measureTime) {
    if (promptOpen) {
        return 1800;
    }
    // A second takes 30 units, so second 59 reaches the full 1800.
    return (measureTime.trimmed().right(2).toInt() + 1) * 30;
}

}  // namespace live
