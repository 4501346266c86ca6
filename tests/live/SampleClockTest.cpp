#include "live/SampleClock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace live;

namespace {

int sec(int h, int m, int s) {
    return h * 3600 + m * 60 + s;
}

// A guard of its own, loaded at a PC time.
class Guard {
public:
    explicit Guard(int loadedAt) {
        stamp = stampText(loadedAt);
        clock().reset(loadedAt);
    }
    SampleClock clock() { return {tickNo, *table, ownClock, ownClockSec, stamp}; }
    QString next(int pc, int interval = 1) {
        clock().next(pc, interval);
        return stamp;
    }

    int tickNo = 0;
    std::unique_ptr<TickTable> table = std::make_unique<TickTable>();
    int ownClock = 0;
    int ownClockSec = 0;
    QString stamp;
};

}  // namespace

TEST(SampleClock, FollowsThePcClockAndAcrossMidnight) {
    Guard g(sec(23, 59, 28));
    EXPECT_EQ(g.next(sec(23, 59, 30)), "23:59:30");
    EXPECT_EQ(g.next(sec(0, 0, 5)), "00:00:05");
    EXPECT_EQ(g.ownClock, 0);
    EXPECT_EQ(g.next(sec(0, 0, 6)), "00:00:06");
}

TEST(SampleClock, APcClockSetBackSwitchesToTheOwnClockForGood) {
    Guard g(sec(10, 0, 0));
    EXPECT_EQ(g.next(sec(10, 0, 1)), "10:00:01");
    EXPECT_EQ(g.next(sec(10, 0, 2)), "10:00:02");
    // Set back one hour: one second per call from the last stamp, whatever the PC says.
    EXPECT_EQ(g.next(sec(9, 0, 3)), "10:00:03");
    EXPECT_EQ(g.ownClock, 1);
    EXPECT_EQ(g.next(sec(9, 0, 30)), "10:00:04");
    EXPECT_EQ(g.next(sec(11, 0, 0)), "10:00:05");
    // A backward step that is neither late evening nor just after midnight is no midnight.
    Guard h(sec(23, 58, 0));
    h.next(sec(23, 58, 50));
    EXPECT_EQ(h.next(sec(0, 0, 30)), "23:58:51");
}

TEST(SampleClock, TheOwnClockWrapsAtMidnight) {
    Guard g(sec(23, 59, 57));
    g.next(sec(23, 59, 58));
    g.next(sec(12, 0, 0));
    ASSERT_EQ(g.ownClock, 1);
    EXPECT_EQ(g.stamp, "23:59:59");
    EXPECT_EQ(g.next(sec(12, 0, 1)), "00:00:00");
    EXPECT_EQ(g.tickNo, 1);
    EXPECT_EQ(g.next(sec(12, 0, 2)), "00:00:01");
}

TEST(SampleClock, AnEvenIntervalRoundsTheStampUpToAnEvenSecond) {
    Guard g(sec(10, 15, 5));
    EXPECT_EQ(g.next(sec(10, 15, 7), 2), "10:15:08");
    EXPECT_EQ(g.next(sec(10, 15, 8), 2), "10:15:08");
    EXPECT_EQ(g.next(sec(10, 15, 9), 1), "10:15:09");
    EXPECT_EQ(g.next(sec(23, 59, 59), 4), "00:00:00");

    // On the own clock the seconds keep their unrounded value: s + 2, s + 2, s + 4, s + 4.
    Guard own(sec(8, 0, 0));
    own.next(sec(8, 0, 2), 2);
    own.next(sec(7, 0, 0), 2);
    ASSERT_EQ(own.ownClock, 1);
    EXPECT_EQ(own.stamp, "08:00:04");
    EXPECT_EQ(own.next(sec(7, 0, 1), 2), "08:00:04");
    EXPECT_EQ(own.next(sec(7, 0, 2), 2), "08:00:06");
    EXPECT_EQ(own.next(sec(7, 0, 3), 2), "08:00:06");
}

TEST(SampleClock, TheCallCounterWrapsAndItsFirstCallSeesNoStep) {
    Guard g(sec(12, 0, 0));
    g.tickNo = 86400;
    (*g.table)[86400] = sec(13, 0, 0);
    EXPECT_EQ(g.next(sec(12, 30, 0)), "12:30:00");
    EXPECT_EQ(g.tickNo, 1);
    EXPECT_EQ(g.ownClock, 0);
}

TEST(SampleClock, ASecondLeftFromAnEarlierRunIsNoBackwardStep) {
    Guard g(sec(12, 0, 0));
    // Entry 1 as an earlier day left it, late in the evening.
    (*g.table)[1] = sec(23, 0, 0);
    g.clock().reset(sec(9, 0, 0));
    EXPECT_EQ(g.next(sec(9, 0, 1)), "09:00:01");
    EXPECT_EQ(g.ownClock, 0);
}
