#pragma once

#include "common/MainWindowLiveRequests.h"

namespace mainwindow {

// The main window as the live test's own windows see it: it reaches the window on every request,
// so that it holds nothing and can be given out before the window is made.
class Form2LiveRequests final : public common::MainWindowLiveRequests {
public:
    platform::Form& window() override;
    platform::ControlArray<platform::Label>& Label50() override;
    platform::Timer* Timer12() override;
    platform::Timer* Timer50() override;
    platform::ControlArray<platform::Label>& Label70() override;
    platform::VSFlexGrid* vsFlexGrid2() override;
    platform::ControlArray<platform::TextBox>& Text9() override;
    platform::ControlArray<platform::TextBox>& Text10() override;
    platform::ControlArray<platform::TextBox>& Text14() override;
    platform::VSDraw* VSDraw1() override;
    platform::VSDraw* VSDraw2() override;
    platform::VSDraw* VSDraw3() override;
    void History_Refresh() override;
};

}  // namespace mainwindow
