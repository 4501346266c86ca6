/*
 * Maps run minutes to the 75 Borg slots, stores ratings there and works out where and how large
 * their markers are drawn. The slot numbering links storing and drawing: a value goes in by run
 * minute, and the chart position is computed back from the slot. The rest sorts run time and clock
 * text into panel states and five-second windows.
 */
#include "live/RtBorgEntry.h"

namespace live {

namespace {

bool borgModeOn(int mode) {
    // Modes 0 and 2 both count as on here.
    return mode == 0 || mode == 2;
}

QString phaseClockSeconds(const QString& phaseClock) {
    return phaseClock.trimmed().mid(6, 2).trimmed();
}

bool secondsWithin(const QString& seconds, int first) {
    bool ok = false;
    const int s = seconds.toInt(&ok);
    // Exactly two digits are required, so a clock text cut short matches no window.
    return ok && seconds.size() == 2 && s >= first && s <= first + 4;
}

}  // namespace

int rtBorgSlot(int runMinute, int preMin, int walkMin) {
    if (runMinute <= preMin) {
        return runMinute;
    }
    if (runMinute <= preMin + walkMin) {
        // With 3 rest and 6 walk minutes, minute 4 gives slot 25, minute 9 slot 30 and minute 10
        // slot 50.
        return runMinute - preMin + 24;
    }
    return runMinute - (preMin + walkMin) + 49;
}

int rtBorgPressKind(int chestMode, int legsMode, bool legsCaption) {
    const bool chest = borgModeOn(chestMode);
    const bool legs = borgModeOn(legsMode);
    if (chest && legs) {
        return legsCaption ? 5 : 4;
    }
    if (chest) {
        return 2;
    }
    return legs ? 3 : 1;
}

QString rtBorgUnrated() {
    return QStringLiteral("100");
}

std::optional<int> rtBorgStore(std::array<QString, 75>& table, int minute, int preMin, int walkMin,
                               const QString& value) {
    const int slot = rtBorgSlot(minute, preMin, walkMin);
    // The check must come before the write, as the array access itself has no bounds check.
    if (slot < 0 || slot >= 75) {
        return std::nullopt;
    }
    table[slot] = value.trimmed();
    return slot;
}

int rtUnitsPerSecond(int totalMin) {
    if (totalMin <= 3) {
        return 6;
    }
    return totalMin <= 6 ? 4 : 2;
}

std::optional<double> rtBorgChartX(int slot, int preMin, int walkMin, int postMin, int f) {
    const double x0 = preMin * 60.0 * f;
    if (slot >= 0 && slot <= preMin + 1) {
        return f * 60.0 * slot;
    }
    if (slot >= 25 && slot <= 24 + walkMin) {
        // With 3 rest minutes and f 4, slot 26 stands at 720 + 480 = 1200, the end of run minute
        // 5.
        return x0 + f * 60.0 * (slot - 24);
    }
    if (slot >= 50 && slot <= 49 + postMin) {
        return x0 + f * (60.0 * walkMin + 60.0 * (slot - 49));
    }
    return std::nullopt;
}

RtMarkerSize rtBorgMarkerSize(int runSec, double yExtent, bool narrow) {
    const double s = runSec;
    if (runSec <= 180) {
        return narrow ? RtMarkerSize{s / 50, 0.05 * yExtent} : RtMarkerSize{s / 30, 0.07 * yExtent};
    }
    if (runSec <= 720) {
        return narrow ? RtMarkerSize{s / 90, 0.05 * yExtent} : RtMarkerSize{s / 80, 0.07 * yExtent};
    }
    return narrow ? RtMarkerSize{s / 100, 0.06 * yExtent} : RtMarkerSize{s / 90, 0.08 * yExtent};
}

double rtBorgNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

RtBorgLock rtBorgLock(int runSec, int preMin, int walkMin) {
    const int p = preMin * 60;
    const int w = (preMin + walkMin) * 60;
    if (runSec >= p && runSec <= p + 60) {
        return RtBorgLock::LockWhenConfirmed;
    }
    if (runSec > p + 60 && runSec <= w + 60) {
        return RtBorgLock::Lock;
    }
    // In whole seconds this is a single value: with 3 and 6 minutes the lock covers 241..600 and
    // the event falls on 601.
    if (runSec > w + 60 && runSec <= w + 61) {
        return RtBorgLock::UnlockWithEvent;
    }
    return RtBorgLock::Unlock;
}

bool rtHalfMinuteWindow(const QString& phaseClock) {
    return secondsWithin(phaseClockSeconds(phaseClock), 30);
}

bool rtMinuteWindow(const QString& phaseClock) {
    return secondsWithin(phaseClockSeconds(phaseClock), 0);
}

}  // namespace live
