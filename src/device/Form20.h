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

    // The link reset that the live test's start runs through this window: the command box, the
    // one-shots that press the command buttons, the start's wait and the pause between the
    // break-off commands.
    platform::ComboBox* Combo2 = new platform::ComboBox(this);
    platform::Timer* Timer20 = new platform::Timer(this, 100, false);
    platform::Timer* Timer25 = new platform::Timer(this, 100, false);
    platform::Timer* Timer31 = new platform::Timer(this, 1000, false);
    platform::Timer* Command5_Pause = new platform::Timer(this, 200, false);

    void Command5_Click(int Index);
    void Timer20_Timer();
    void Timer25_Timer();
    void Timer31_Timer();

private:
    bool Command5_Port_Open();
    bool connectLinkReset();
    const bool m_Link_Reset_Connected = connectLinkReset();
};
