#include <gtest/gtest.h>

#include <QString>
#include <array>

#include "live/RtBorgEntry.h"

namespace {

// A 3/6/3 run table as the run start leaves it: its minutes awaiting a value, the rest outside.
std::array<QString, 75> runTable363() {
    std::array<QString, 75> table;
    table.fill(QStringLiteral("200"));
    for (int slot : {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52}) {
        table[slot] = QStringLiteral("100");
    }
    return table;
}

TEST(RtBorgEntry, RunMinutesMapOntoTheThreeBlocks) {
    struct Case {
        int minute;
        int slot;
    };
    // 3-minute rest, 6-minute walk: the walk start is slot 3, the walk minutes 25..30.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{4, 25}, Case{9, 30}, Case{10, 50},
                          Case{12, 52}, Case{35, 75}}) {
        SCOPED_TRACE(c.minute);
        EXPECT_EQ(live::rtBorgSlot(c.minute, 3, 6), c.slot);
    }
}

TEST(RtBorgEntry, PressKindFollowsModesAndCaption) {
    struct Case {
        int chest;
        int legs;
        bool legsCaption;
        int kind;
    };
    for (const Case& c :
         {Case{1, 1, false, 1}, Case{0, 1, true, 2}, Case{2, 1, false, 2}, Case{1, 0, false, 3},
          Case{1, 2, false, 3}, Case{0, 2, false, 4}, Case{2, 0, true, 5}}) {
        SCOPED_TRACE(testing::Message() << c.chest << "/" << c.legs << "/" << c.legsCaption);
        EXPECT_EQ(live::rtBorgPressKind(c.chest, c.legs, c.legsCaption), c.kind);
    }
}

// Missed minutes stay unrated, never a rating of "0"; slots outside the run keep "200".
TEST(RtBorgEntry, StoreLeavesMissedMinutesUnrated) {
    std::array<QString, 75> table = runTable363();
    EXPECT_EQ(live::rtBorgStore(table, 5, 3, 6, QStringLiteral(" 2 ")), 26);
    for (int slot : {0, 1, 2, 3, 25}) {
        EXPECT_EQ(table[slot], QStringLiteral("100")) << slot;
    }
    EXPECT_EQ(table[26], QStringLiteral("2"));
    EXPECT_EQ(table[27], QStringLiteral("100"));
    EXPECT_EQ(table[4], QStringLiteral("200"));
}

// A value past the last slot has no place: it is dropped, not written beyond the table.
TEST(RtBorgEntry, StorePastTheLastSlotIsDropped) {
    std::array<QString, 75> table = runTable363();
    EXPECT_FALSE(live::rtBorgStore(table, 40, 3, 6, QStringLiteral("4")).has_value());
    EXPECT_EQ(table[52], QStringLiteral("100"));
}

TEST(RtBorgEntry, ChartPlacesSlotsAtTheEndOfTheirMinute) {
    struct Case {
        int slot;
        double x;
    };
    // 3/6/3 at 2 units a second: the walk starts at 360.
    for (const Case& c : {Case{0, 0}, Case{3, 360}, Case{4, 480}, Case{25, 480}, Case{30, 1080},
                          Case{50, 1200}, Case{52, 1440}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(live::rtBorgChartX(c.slot, 3, 6, 3, 2), c.x);
    }
    for (int outside : {5, 24, 31, 53, 74}) {
        EXPECT_FALSE(live::rtBorgChartX(outside, 3, 6, 3, 2).has_value()) << outside;
    }
}

TEST(RtBorgEntry, MarkerSizeByRunLength) {
    struct Case {
        int runSec;
        bool narrow;
        double halfWidth;
        double halfHeight;
    };
    for (const Case& c :
         {Case{180, false, 6, 56}, Case{180, true, 3.6, 40}, Case{720, false, 9, 56},
          Case{720, true, 8, 40}, Case{780, false, 780.0 / 90, 64}, Case{780, true, 7.8, 48}}) {
        SCOPED_TRACE(testing::Message() << c.runSec << " " << c.narrow);
        const live::RtMarkerSize size = live::rtBorgMarkerSize(c.runSec, 800, c.narrow);
        EXPECT_DOUBLE_EQ(size.halfWidth, c.halfWidth);
        EXPECT_DOUBLE_EQ(size.halfHeight, c.halfHeight);
    }
}

// P = 180, W = 540: the first walk minute waits for the confirmation, the walk and one minute
// after it are locked, t = 601 unlocks with an event.
TEST(RtBorgEntry, RestOnlyLockByRunTime) {
    struct Case {
        int t;
        live::RtBorgLock lock;
    };
    for (const Case& c :
         {Case{179, live::RtBorgLock::Unlock}, Case{180, live::RtBorgLock::LockWhenConfirmed},
          Case{240, live::RtBorgLock::LockWhenConfirmed}, Case{241, live::RtBorgLock::Lock},
          Case{600, live::RtBorgLock::Lock}, Case{601, live::RtBorgLock::UnlockWithEvent},
          Case{602, live::RtBorgLock::Unlock}}) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(live::rtBorgLock(c.t, 3, 6), c.lock);
    }
}

TEST(RtBorgEntry, PhaseClockWindows) {
    struct Case {
        const char* clock;
        bool half;
        bool minute;
    };
    for (const Case& c :
         {Case{"00:03:29", false, false}, Case{"00:03:30", true, false},
          Case{" 00:03:34 ", true, false}, Case{"00:03:35", false, false},
          Case{"00:04:00", false, true}, Case{"00:04:04", false, true},
          Case{"00:04:05", false, false}, Case{"--------", false, false}, Case{"", false, false}}) {
        SCOPED_TRACE(c.clock);
        EXPECT_EQ(live::rtHalfMinuteWindow(QString::fromUtf8(c.clock)), c.half);
        EXPECT_EQ(live::rtMinuteWindow(QString::fromUtf8(c.clock)), c.minute);
    }
}

}  // namespace
