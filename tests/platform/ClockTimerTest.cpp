/*
 * Runs timers on a virtual clock, where time moves only when a test moves it, and on the real
 * clock, where ticks come through the event loop. The virtual clock tests install their clock
 * first and make their timers after it. advance() then runs the ticks due in the span, and during
 * a tick the clock reads that tick's due time. Handlers note times or counts, which are compared
 * once the time has passed.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <vector>

#include "TestFolder.h"
#include "platform/Clock.h"
#include "platform/Timer.h"

using platform::Timer;

namespace {
// Five minutes before the year ends, so an advance of ten minutes changes the day, the month and
// the year.
const QDateTime kBeforeMidnight(QDate(2026, 12, 31), QTime(23, 55, 0));
}

TEST(VirtualClock, TenMinutesOfSecondTicksRunFastAndCrossMidnight) {
    auto& clock = testsupport::useVirtualClock(kBeforeMidnight);
    Timer second(nullptr, 1000, true);
    std::vector<int> stamps;
    QObject::connect(&second, &Timer::Tick, [&] { stamps.push_back(clock.secondsOfDay()); });

    QElapsedTimer wall;
    wall.start();
    clock.advance(10 * 60 * 1000);

    // QElapsedTimer measures real time, so this says that 600 simulated seconds take less than one
    // real second.
    EXPECT_LT(wall.elapsed(), 1000);
    ASSERT_EQ(stamps.size(), 600u);
    // The first tick comes at 23:55:01, second 86101 of the day; the 600th comes at 00:05:00,
    // second 300.
    EXPECT_EQ(stamps.front(), 23 * 3600 + 55 * 60 + 1);
    EXPECT_EQ(stamps[299], 0);  // the 300th tick falls on midnight
    EXPECT_EQ(stamps.back(), 300);
    EXPECT_EQ(clock.today(), QDate(2027, 1, 1));
}

// The steady count goes on across midnight and when the time of day is set back.
TEST(VirtualClock, MonotonicCountNeverStepsBack) {
    auto& clock = testsupport::useVirtualClock(kBeforeMidnight);
    const qint64 first = clock.monotonicMs();
    clock.advance(10 * 60 * 1000);
    EXPECT_EQ(clock.monotonicMs() - first, 10 * 60 * 1000);
    // Puts the time of day back to 22:55. The steady count must ignore that jump and add only what
    // advance() passes: 600000 + 1500 = 601500 ms.
    clock.setNow(kBeforeMidnight.addSecs(-3600));
    clock.advance(1500);
    EXPECT_EQ(clock.monotonicMs() - first, 10 * 60 * 1000 + 1500);
    // Whole seconds are cut from the full count, including its starting value, not from the
    // difference since first.
    EXPECT_EQ(clock.monotonicSec(), int((first + 601500) / 1000));
}

TEST(VirtualClock, DueTimersFireInOrderOfDueTime) {
    auto& clock = testsupport::useVirtualClock(kBeforeMidnight);
    Timer slow(nullptr, 300, true);
    Timer fast(nullptr, 200, true);
    std::vector<char> order;
    QObject::connect(&slow, &Timer::Tick, [&] { order.push_back('s'); });
    QObject::connect(&fast, &Timer::Tick, [&] { order.push_back('f'); });
    clock.advance(600);
    // The due times are 200 f, 300 s, 400 f and 600 for both; at the tie slow ticks before fast.
    EXPECT_EQ(order, (std::vector<char>{'f', 's', 'f', 's', 'f'}));
}

TEST(Timer, DisableEnableRestartsAndIntervalChangeInTickAppliesNext) {
    auto& clock = testsupport::useVirtualClock(kBeforeMidnight);
    Timer timer(nullptr, 1000, true);
    std::vector<qint64> at;
    const QDateTime start = clock.now();
    QObject::connect(&timer, &Timer::Tick, [&] {
        at.push_back(start.msecsTo(clock.now()));
        if (at.size() == 1) {
            // Set from within the tick at 1800, the new interval already governs the next one, at
            // 2100.
            timer.setInterval(300);
        }
    });
    clock.advance(800);
    // The 800 ms already waited are dropped, so the first tick comes at 800 + 1000 = 1800 and not
    // at 1000.
    timer.setEnabled(false);
    timer.setEnabled(true);  // restart: next tick 1000 ms from here
    // The advance ends at 800 + 1600 = 2400, exactly when the third tick is due; a tick due at the
    // very end still runs.
    clock.advance(1000 + 300 + 300);
    EXPECT_EQ(at, (std::vector<qint64>{1800, 2100, 2400}));
}

TEST(Timer, OneShotThatDisablesItselfFiresOnce) {
    auto& clock = testsupport::useVirtualClock(kBeforeMidnight);
    Timer shot(nullptr, 500, true);
    int ticks = 0;
    QObject::connect(&shot, &Timer::Tick, [&] {
        ++ticks;
        // An advance of 5000 ms has room for ten ticks of 500, so the count stays at one only if
        // disabling inside the tick stops the repeats.
        shot.setEnabled(false);
    });
    clock.advance(5000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(shot.enabled());
}

TEST(Timer, TickDoesNotReenterItselfThroughDoEvents) {
    auto& clock = testsupport::useVirtualClock(kBeforeMidnight);
    Timer busy(nullptr, 100, true);
    Timer guard(nullptr, 1000, true);
    int depth = 0;
    int maxDepth = 0;
    int busyTicks = 0;
    QObject::connect(&guard, &Timer::Tick, [&] { guard.setEnabled(false); });
    QObject::connect(&busy, &Timer::Tick, [&] {
        ++busyTicks;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (busyTicks == 1) {
            // A wait loop inside a tick: pump until the guard timer has stopped.
            while (guard.enabled()) {
                // On the virtual clock each call moves time to the next due timer. While guard
                // waits for 1000 ms, busy falls due again every 100 ms, and those ticks must not
                // run inside this one. The loop carries time past the 150 ms asked of advance().
                platform::DoEvents();
            }
        }
        --depth;
    });
    clock.advance(150);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_FALSE(guard.enabled());
}

TEST(RealClock, TimerTicksThroughTheEventLoop) {
    Timer timer(nullptr, 10, true);
    int ticks = 0;
    QObject::connect(&timer, &Timer::Tick, [&] {
        if (++ticks == 3) {
            timer.setEnabled(false);
        }
    });
    while (timer.enabled()) {
        platform::DoEvents();
    }
    EXPECT_EQ(ticks, 3);
}

// Inside a piece of work pending events run at once; on the virtual clock time moves on to the
// next due timer as with DoEvents, and on the real clock a thousand yields take no pause.
TEST(VirtualClock, YieldingInsideWorkMovesTimeOnAsDoEventsDoes) {
    auto& clock = testsupport::useVirtualClock(kBeforeMidnight);
    Timer timer(nullptr, 250, true);
    int ticks = 0;
    QObject::connect(&timer, &Timer::Tick, [&] { ++ticks; });
    platform::YieldEvents();
    // One yield goes straight to the next due timer, so a single call passes the whole 250 ms.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(kBeforeMidnight.msecsTo(clock.now()), 250);
}

TEST(RealClock, YieldingInsideWorkRunsPendingEventsWithoutAPause) {
    bool ran = false;
    // A zero timer fires only when events are processed, so ran can turn true only inside a yield.
    QTimer::singleShot(0, [&] { ran = true; });
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < 1000; ++i) {
        platform::YieldEvents();
    }
    EXPECT_TRUE(ran);
    // A pause of even 1 ms per yield would add up to 1000 ms, far over this limit.
    EXPECT_LT(wall.elapsed(), 150);
}
