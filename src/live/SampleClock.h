#pragma once

#include <QString>
#include <array>

// The time stamp of live samples. It follows the PC clock; once the PC clock steps back (other
// than at midnight) it switches to an own clock that adds one second per call, so that the
// stamps of a recording never run backwards. With an even sampling interval a stamp is rounded
// up to an even second.
namespace live {

// Calls are counted 1..86400; the table keeps the PC second seen at each call.
constexpr int kTickTableSize = 86501;
using TickTable = std::array<int, kTickTableSize>;

// The guard's state, bound to the variables that hold it.
struct SampleClock {
    int& tickNo;
    TickTable& tickTable;
    int& ownClock;
    int& ownClockSec;
    QString& stamp;

    // Follows the PC clock again (the loading of a window that measures); the stamp stays.
    void reset(int pcSeconds);
    // Renews the stamp for one sample; pcSeconds is the PC time of day in seconds.
    void next(int pcSeconds, int commIntervalSec);
};

// The guard of the program's live samples (g_Tick_No, g_Tick_Time_Table, g_Own_Clock,
// g_Own_Clock_Sec and the stamp g_Rx_Time).
SampleClock programSampleClock();

// "hh:mm:ss" of a second of the day; 86400 is the next midnight, "00:00:00".
QString stampText(int seconds);

}  // namespace live
