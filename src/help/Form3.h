#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form3)

// The help window. A window asks for a page by setting g_Help_Page, g_Help_Sub_Page and
// g_Help_Heading and starting Timer1.
class Form3 : public platform::Form {
    Q_OBJECT
public:
    Form3();

    // The heading of the page shown.
    platform::SSPanel* SSPanel1 = new platform::SSPanel(this);
    // The lines of the page shown, each a caption in its fore colour; the text of a page ends
    // with a line "END".
    platform::ControlArray<platform::Label> Label1 =
        platform::makeControls<platform::Label>(this, 0, 179);
    // The print button (2), which previews the printed help page.
    platform::ControlArray<platform::SSPanel> SSPanel2 =
        platform::makeControls<platform::SSPanel>(this, {2});
    platform::Timer* Timer1 = new platform::Timer(this, 100, false);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    void Timer1_Timer();
    void SSPanel2_Click(int Index);
};
