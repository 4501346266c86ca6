#include "live/SampleClock.h"

#include "common/LiveGlobals.h"
#include "platform/Dora.h"

namespace live {

namespace {

constexpr int kDaySeconds = 86400;
// A backward step from after 23:59:00 to before 00:00:10 is the passage of midnight.
constexpr int kLateEvening = 86340;
constexpr int kJustAfterMidnight = 10;

}  // namespace

QString stampText(int seconds) {
    return platform::dora::Num2Time(seconds % kDaySeconds);
}

SampleClock programSampleClock() {
    return {g_Tick_No, g_Tick_Time_Table, g_Own_Clock, g_Own_Clock_Sec, g_Rx_Time};
}

void SampleClock::reset(int pcSeconds) {
    tickNo = 1;
    ownClock = 0;
    // The first call compares with this entry; a second left from an earlier run would be
    // taken for a backward step.
    tickTable[1] = pcSeconds;
}

void SampleClock::next(int pcSeconds, int commIntervalSec) {
    if (ownClock == 0) {
        tickNo += 1;
        if (tickNo > kDaySeconds) {
            tickNo = 1;
        }
        tickTable[tickNo] = pcSeconds;
        const int previous = tickTable[tickNo - 1];
        const bool midnight = previous > kLateEvening && pcSeconds < kJustAfterMidnight;
        if (previous > pcSeconds && !midnight) {
            ownClockSec = platform::dora::Time2Num(stamp);
            ownClock = 1;
        }
    }
    if (ownClock == 1) {
        ownClockSec += 1;
        if (ownClockSec < kDaySeconds) {
            stamp = stampText(ownClockSec);
        } else {
            tickNo = 1;
            ownClockSec = 0;
            stamp = QStringLiteral("00:00:00");
        }
    } else {
        stamp = stampText(pcSeconds);
    }
    if (commIntervalSec % 2 != 1) {
        const int seconds = platform::dora::Time2Num(stamp);
        if (seconds % 2 == 1) {
            stamp = stampText(seconds + 1);
        }
    }
}

}  // namespace live
