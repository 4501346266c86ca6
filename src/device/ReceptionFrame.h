#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

namespace live {
class LivePanel;
}

namespace device {

// What the live reception takes from the main window: the window its ports and one-shots are
// made on, the live panel each record goes to and the status lamps a Continua frame colours.
class ReceptionFrame {
public:
    virtual ~ReceptionFrame() = default;
    ReceptionFrame(const ReceptionFrame&) = delete;
    ReceptionFrame& operator=(const ReceptionFrame&) = delete;

    virtual platform::Form& window() = 0;
    virtual live::LivePanel& live() = 0;
    virtual platform::ControlArray<platform::Label>& Label50() = 0;

protected:
    ReceptionFrame() = default;
};

}  // namespace device
