#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form17)

// The Borg entry window: twelve large value buttons with their wording over the whole main
// window, so the patient can point at a value; the title blinks the prompt.
class Form17 : public platform::Form {
    Q_OBJECT
public:
    Form17();

    platform::Frame* Frame13 = new platform::Frame(this);
    platform::ControlArray<platform::SSPanel> SSPanel13 = makePanels();
    platform::Timer* Timer1 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer20 = new platform::Timer(this, 4000, false);
    platform::CommandButton* Command1 = new platform::CommandButton(Frame13);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    void SSPanel13_Click(int Index);
    void SSPanel13_MouseMove(int Index);
    void SSPanel13_MouseLeave(int Index);
    void Command1_Click();
    void Timer1_Timer();
    void Timer20_Timer();
    // Closing unloads the window; the opening call then reads the answer.
    void Borg_Window_Close();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    platform::ControlArray<platform::SSPanel> makePanels();
    void layoutPanels();
    void Prompt_Time_Out();
};
