#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form22)

// The long-recording window: SpO2 and pulse-rate recordings of up to 24 hours.
class Form22 : public platform::Form {
    Q_OBJECT
public:
    Form22();

    // The menu bar, the tab buttons and the tabs the launcher opens it on.
    platform::ControlArray<platform::SSPanel> SSPanel2 =
        platform::makeControls<platform::SSPanel>(this, {2});
    platform::ControlArray<platform::SSPanel> SSPanel10 =
        platform::makeControls<platform::SSPanel>(this, 0, 3);
    platform::SSTab* SSTab1 = new platform::SSTab(this);
    platform::SSTab* SSTab4 = new platform::SSTab(SSTab1->page(0));
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // The folder shown for the history list, which the parameter saver can register.
    platform::Label* Label55 = new platform::Label(this);

    // The diagnosis combo, whose list the parameter loader refills.
    platform::ComboBox* Combo15 = new platform::ComboBox(this);

    // The measuring-time, analysis-time and interval lines of the recording panel.
    platform::ControlArray<platform::Label> Label17 =
        platform::makeControls<platform::Label>(this, {6, 23, 24});

    // The patient header (the main window's layout without the measuring-time caption 11 and
    // caption 14) and the field list of the history search.
    platform::ControlArray<platform::Label> Label11 = platform::makeControls<platform::Label>(
        this, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15});
    platform::ComboBox* Combo6 = new platform::ComboBox(SSTab1->page(2));

protected:
    void Form_Load() override;

public:
    // What the report selection window reads and touches while this window calls it: the
    // selected-file label, the menu's drop-down frames, and the print job's one-shot timer.
    platform::ControlArray<platform::Label> Label59 =
        platform::makeControls<platform::Label>(this, {7});
    platform::ControlArray<platform::Frame> Frame9 =
        platform::makeControls<platform::Frame>(this, {4, 5, 6});
    platform::Timer* Timer4 = new platform::Timer(this, 100, false);

    void Timer4_Timer();

private:
    bool connectPrintJob();
    const bool m_Print_Job_Connected = connectPrintJob();
};
