#pragma once

#include <array>

#include "patients/PatientPanel.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

namespace patients {
struct PatientChanged;
}

PEDION_DECLARE_FORM(Form15)

// The patient change window: the patient entry panel with its comment, filled from the test
// chosen in the history list each time the window becomes active. "変  更" rewrites the test's
// patient and gives its files the new name; the formula frame chooses the reference walking
// distance. It keeps the changed patient's calendar and sex as its own values, apart from the
// test the main window shows, and its buttons hide it.
class Form15 : public platform::Form {
    Q_OBJECT
public:
    Form15();
    ~Form15() override;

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

    // The bar above the panel: the chosen row's number, the help icon, "変  更", "閉じる" and
    // "パラメータ変更".
    platform::ControlArray<platform::Label> Label5 =
        platform::makeControls<platform::Label>(this, {1});
    platform::Image* Image1 = new platform::Image(this);
    platform::ControlArray<platform::SSCommand> SSCommand12 =
        platform::makeControls<platform::SSCommand>(this, 0, 2);
    // The formula frame, hidden until "パラメータ変更" shows it.
    platform::Frame* Frame3 = new platform::Frame(this);
    platform::Frame* Frame4 = new platform::Frame(Frame3);
    platform::ControlArray<platform::OptionButton> Option1 =
        platform::makeControls<platform::OptionButton>(Frame4, 0, 2);
    platform::CommandButton* Command1 = new platform::CommandButton(Frame4);

    // 1: the next activation only clears it, so a return from the window's own question keeps
    // the edited fields.
    int Skip_Activate = 0;
    // The fields kept across the change's question.
    std::array<QString, 16> Patient_Snapshot;

    void SSCommand12_Click(int Index);
    void Kanjiya_data_Put2();
    void Kanjiya_data_Get2();
    void Henko_data();
    // The main and long-recording windows that show the changed test take its new file name and
    // patient, so that their saves write it once, under the new name.
    void Shown_Tests_Follow(const QString& oldBase, const patients::PatientChanged& changed);
    void Option1_Click(int Index);
    void Command1_Click();
    void Image1_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void layoutControls();
    void connectHandlers();
    void Buttons_Rest();
    // Leaves the window without writing.
    void Notice_Hide(const QString& caption, const QString& text);
    void Patient_Change();
    void List_Buttons_Set(char row);
    void History_Mark_Again();
};
