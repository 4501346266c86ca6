#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form9)

// The pre-test patient registration window.
class Form9 : public platform::Form {
    Q_OBJECT
public:
    Form9();

    // Department, physiotherapist and doctor combos, refilled by the parameter loader.
    platform::ComboBox* Combo2 = new platform::ComboBox(this);
    platform::ComboBox* Combo3 = new platform::ComboBox(this);
    platform::ComboBox* Combo4 = new platform::ComboBox(this);
};
