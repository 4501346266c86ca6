#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form1)

// The oximeter registry window. Loading it takes the selected oximeter's COM port from the
// device registry Pulse_Model.FIL.
class Form1 : public platform::Form {
    Q_OBJECT
public:
    Form1();

    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

protected:
    void Form_Load() override;

    // What the memory download needs of the registry: the clock-correction lines of the
    // automatic table and the days a correction stays valid, the correction panel, the timers
    // that save a new correction and reload the registry, and the reading of the registry.
public:
    platform::ControlArray<platform::Label> Label6 =
        platform::makeControls<platform::Label>(this, 0, 9);
    platform::ControlArray<platform::ComboBox> Combo12 =
        platform::makeControls<platform::ComboBox>(this, {0});
    platform::SSTab* SSTab2 = new platform::SSTab(this);
    // Timer2 runs while the correction download is pending; Timer4 stops it; Timer3 saves a new
    // correction; Timer9 reloads the registry before a download.
    platform::Timer* Timer2 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer3 = new platform::Timer(this, 300, false);
    platform::Timer* Timer4 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer9 = new platform::Timer(this, 200, false);

    void Para_get2();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer9_Timer();

private:
    void registryControlsSetUp();
};
