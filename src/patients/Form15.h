#pragma once

#include "patients/PatientPanel.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form15)

// The patient change window: the patient entry panel with its comment. It keeps the changed
// patient's calendar and sex as its own values, apart from the test the main window shows.
class Form15 : public platform::Form {
    Q_OBJECT
public:
    Form15();

    // Scales the controls with the window in the maximum screen mode.
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);
    patients::PatientPanel* Frame7 = new patients::PatientPanel(this, patients::kChangePanel);

    // The panel's controls under their names in this window.
    platform::ControlArray<platform::TextBox>& Text2 = Frame7->Text2;
    platform::ControlArray<platform::ComboBox>& Combo1 = Frame7->Combo1;
    platform::TextBox* const Text3 = Frame7->Text3;
    platform::Label* const Label58 = Frame7->Label58;
    // Department, physiotherapist and doctor combos, refilled by the parameter loader.
    platform::ComboBox* const Combo2 = Frame7->Combo2;
    platform::ComboBox* const Combo3 = Frame7->Combo3;
    platform::ComboBox* const Combo4 = Frame7->Combo4;
    platform::ControlArray<platform::SSOption>& SSOption2 = Frame7->SSOption2;
    platform::TextBox* const Text1 = Frame7->Text1;
    platform::Timer* const Timer4 = Frame7->Timer4;
    int& Era_Index = Frame7->Era_Index;
    int& Sex_Index = Frame7->Sex_Index;
    int& Pending_Check_Index = Frame7->Pending_Check_Index;

protected:
    void Form_Load() override;
};
