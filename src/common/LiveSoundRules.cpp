/*
 * Decides what each tick of the live test's repeating sounds does, without playing anything
 * itself. The functions keep no state: the caller passes in its count and acts on the returned
 * struct, which for the alarm and the watchdog also carries the count for the next call.
 */
#include "common/LiveSoundRules.h"

#include <algorithm>

#include "store/TimeText.h"

namespace live {

namespace {

constexpr int kCountCap = 100;
constexpr int kPromptTicks = 15;
constexpr int kCallTicks = 10;
constexpr int kOrangeMs = 1500;
constexpr int kFlashMs = 100;

}  // namespace

std::optional<QString> parameterSoundFile(const QString& name) {
    const QString file = store::trimBlanks(name);
    const bool unsafe = std::any_of(file.cbegin(), file.cend(), [](QChar c) {
        return c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
    // The two dots are refused anywhere in the name, so "a..wav" gives nothing too.
    if (file.isEmpty() || unsafe || file.contains(QStringLiteral(".."))) {
        return std::nullopt;
    }
    return file;
}

bool pulseReadoutSilent(const QString& caption) {
    return caption.isEmpty() || caption == QStringLiteral("xxx") ||
           caption == QStringLiteral("---") || caption == QStringLiteral("sss");
}

bool readoutAlarm(const QString& caption) {
    return caption.isEmpty() || caption == QStringLiteral("xxx") ||
           caption == QStringLiteral("sss");
}

AlarmTick alarmTick(int count, int waitSec, bool alarmHolds) {
    AlarmTick tick;
    tick.count = count + 2;
    if (tick.count <= waitSec) {
        return tick;
    }
    if (tick.count > kCountCap) {
        // Going back to the wait, not to 0, keeps every later tick past it: with a wait of 10, the
        // count runs 12, 14 up to 100, then 10, then 12 again, with no silent stretch.
        tick.count = waitSec;
    }
    tick.action = alarmHolds ? AlarmTick::Action::Sound : AlarmTick::Action::Stop;
    return tick;
}

WatchdogTick watchdogTick(int count, int waitSec) {
    WatchdogTick tick;
    if (count <= 2 * waitSec) {
        tick.count = count + 2;
        return tick;
    }
    tick.lost = true;
    // A lost count of 100 or less is handed back unchanged, so the next tick is lost again unless
    // the caller resets it. With a wait of 10, 20 still gives 22, and 22 reports the loss.
    tick.count = count > kCountCap ? waitSec : count;
    return tick;
}

PromptTick promptTick(int tickCount, bool isOrange) {
    PromptTick tick;
    if (tickCount >= kPromptTicks) {
        tick.ends = true;
        return tick;
    }
    // isOrange is the colour before this tick, so early ticks alternate: an orange text turns
    // white for 100 ms, a white one turns orange with the call for 1500 ms.
    if (tickCount < kCallTicks && isOrange) {
        tick.orange = false;
        tick.intervalMs = kFlashMs;
        return tick;
    }
    tick.call = tickCount < kCallTicks;
    tick.intervalMs = kOrangeMs;
    return tick;
}

}  // namespace live
