#include "common/SettingsGlobals.h"
#include "live/LivePanel.h"
#include "live/SampleClock.h"
#include "platform/Clock.h"
namespace live {

// Stamps the next record with its time of day.
void LivePanel::System_Timer() {
    live::programSampleClock().next(platform::clock().secondsOfDay(), g_Comm_Interval_Sec);
}

}  // namespace live
