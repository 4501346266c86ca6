#pragma once

#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form14)

// The report selection window.
class Form14 : public platform::Form {
    Q_OBJECT
public:
    Form14();

    // The elastic resizer the screen modes switch.
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // The report check boxes of the three groups and the group choice, which the parameter
    // loader sets from the stored report selection.
    platform::ControlArray<platform::CheckBox> Check2 =
        platform::makeControls<platform::CheckBox>(this, 0, 9);
    platform::ControlArray<platform::CheckBox> Check3 =
        platform::makeControls<platform::CheckBox>(this, 0, 9);
    platform::ControlArray<platform::CheckBox> Check4 =
        platform::makeControls<platform::CheckBox>(this, 0, 9);
    platform::ControlArray<platform::OptionButton> Option1 =
        platform::makeControls<platform::OptionButton>(this, 0, 2);

    // The close button, which stores the report selection first.
    platform::ControlArray<platform::CommandButton> Command5 =
        platform::makeControls<platform::CommandButton>(this, {0});

    void Option1_Click(int Index);
    void Command5_Click(int Index);
};
