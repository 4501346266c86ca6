#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form20)

// The Bluetooth adapter pairing window.
class Form20 : public platform::Form {
    Q_OBJECT
public:
    Form20();

    // Pairing slots and link mode as the parameter loader shows them.
    platform::CommandButton* Command2 = new platform::CommandButton(this);
    platform::ComboBox* Combo1 = new platform::ComboBox(this);
    platform::Label* Label6 = new platform::Label(this);
    platform::ControlArray<platform::Label> Label1 =
        platform::makeControls<platform::Label>(this, {1, 7, 10, 12, 13, 14, 15, 16, 17, 27, 31});

    // The elastic resizer the screen modes switch.
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // The device name taken for slot 0 (kNoDeviceName while none was taken) and the PIN box;
    // the parameter saver stores them.
    platform::TextBox* Text3 = new platform::TextBox(this);
    platform::TextBox* Text1 = new platform::TextBox(this);

    // The adapter's serial port, closed by the live port's opening.
    platform::PDQComm* PDQComm1 = new platform::PDQComm(this);
};
