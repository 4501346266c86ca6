#pragma once

#include <cstdint>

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

    // The history page's list, the test-data page's comment boxes (Text9) and per-minute Borg
    // boxes (Text10, Text14), and the graph page's three graphs, which a pre-registration
    // empties.
    virtual platform::VSFlexGrid* vsFlexGrid2() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text9() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text10() = 0;
    virtual platform::ControlArray<platform::TextBox>& Text14() = 0;
    virtual platform::VSDraw* VSDraw1() = 0;
    virtual platform::VSDraw* VSDraw2() = 0;
    virtual platform::VSDraw* VSDraw3() = 0;

    // The history list rebuilt after a save, its fixed cells shaded, the shown test's row kept
    // and the chosen-row marks taken off.
    virtual void History_Refresh() = 0;
};

// The main window, made and loaded on the first touch; null while it is not loaded
// (mainwindow/Form2LiveRequests.cpp).
MainWindowLiveRequests& mainWindowForLive();
MainWindowLiveRequests* loadedMainWindowForLive();

}  // namespace common
