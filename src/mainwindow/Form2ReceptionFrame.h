#pragma once

#include "device/ReceptionFrame.h"

class Form2;

namespace mainwindow {

// The main window as the live reception sees it.
class Form2ReceptionFrame final : public device::ReceptionFrame {
public:
    explicit Form2ReceptionFrame(Form2& form);

    platform::Form& window() override;
    void liveAutoEndCheck() override;
    bool liveConnected() override;
    void liveRecordTake() override;
    platform::ControlArray<platform::Label>& Label50() override;

private:
    Form2& f;
};

}  // namespace mainwindow
