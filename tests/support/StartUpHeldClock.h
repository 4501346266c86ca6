#pragma once

#include "platform/Clock.h"

namespace testsupport {

// The real clock, without the end of the launcher's start-up. A test drives the windows at once,
// which a clinician can do only once the start-up has ended; that end comes 5.5 s of real time
// after the launcher's load, shows the navigator and clears the shown test's results, so on a
// busy machine it would fall in the middle of whatever a slow test does then.
class StartUpHeldClock : public platform::RealClock {
protected:
    void startTimer(platform::Timer* timer) override;
};

}  // namespace testsupport
