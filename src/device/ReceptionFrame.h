#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

namespace device {

// What the live reception takes from the main window: the window its ports and one-shots are
// made on, the live test each record goes to and the status lamps a Continua frame colours.
class ReceptionFrame {
public:
    virtual ~ReceptionFrame() = default;
    ReceptionFrame(const ReceptionFrame&) = delete;
    ReceptionFrame& operator=(const ReceptionFrame&) = delete;

    virtual platform::Form& window() = 0;
    // The live test's automatic end checked after every port event; the live test connected
    // (its connect button says so); a received record taken by the live sample step and shown.
    virtual void liveAutoEndCheck() = 0;
    virtual bool liveConnected() = 0;
    virtual void liveRecordTake() = 0;
    virtual platform::ControlArray<platform::Label>& Label50() = 0;

protected:
    ReceptionFrame() = default;
};

}  // namespace device
