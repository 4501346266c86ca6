/*
 * Ignores the start of the launcher's Timer2 and hands other timers to the real clock.
 */
#include "StartUpHeldClock.h"

#include "shell/Form11.h"

namespace testsupport {

void StartUpHeldClock::startTimer(platform::Timer* timer) {
    if (Forms::Form11_Loaded() && timer == Forms::Form11().Timer2) {
        return;
    }
    platform::RealClock::startTimer(timer);
}

}  // namespace testsupport
