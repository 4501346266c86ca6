#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form16)

// The splash window: the program starts here. It refuses a second copy, shows the title and
// version for five seconds and then opens the launcher.
class Form16 : public platform::Form {
    Q_OBJECT
public:
    Form16();

    platform::Frame* Frame1 = new platform::Frame(this);
    platform::ControlArray<platform::Label> Label1 =
        platform::makeControls<platform::Label>(Frame1, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel1 =
        platform::makeControls<platform::SSPanel>(Frame1, {1});
    platform::Image* Image1 = new platform::Image(Frame1);
    platform::Line* Line1 = new platform::Line(Frame1);
    platform::Timer* Timer1 = new platform::Timer(this, 5000, false);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    void Timer1_Timer();

protected:
    void Form_Load() override;
};
