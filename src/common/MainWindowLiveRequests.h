#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

namespace common {

// What the live test's own windows read from and ask of the main window, so that none of them
// includes it or its pages. The main window gives it out.
class MainWindowLiveRequests {
public:
    virtual ~MainWindowLiveRequests() = default;

    // The window whose place and size the Borg scale window takes.
    virtual platform::Form& window() = 0;

    // The live page's clock and Borg prompt labels, the Borg prompt blink (Timer12), the
    // chest-then-legs step of the Borg window (Timer50) and the Borg value labels.
    virtual platform::ControlArray<platform::Label>& Label50() = 0;
    virtual platform::Timer* Timer12() = 0;
    virtual platform::Timer* Timer50() = 0;
    virtual platform::ControlArray<platform::Label>& Label70() = 0;
};

// The main window, made and loaded on the first touch (mainwindow/Form2LiveRequests.cpp).
MainWindowLiveRequests& mainWindowForLive();

}  // namespace common
