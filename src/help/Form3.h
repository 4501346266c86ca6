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
    platform::Label* Label1 = new platform::Label(this);
    platform::Timer* Timer1 = new platform::Timer(this, 100, false);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    void Timer1_Timer();
};
