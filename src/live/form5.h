#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(form5)

// The RT-capture window.
class form5 : public platform::Form {
    Q_OBJECT
public:
    form5();

    // Staff combos of the patient area (department, physiotherapist, doctor) and the comment
    // list, which the parameter loader refills from the pick lists.
    platform::ComboBox* Combo2 = new platform::ComboBox(this);
    platform::ComboBox* Combo3 = new platform::ComboBox(this);
    platform::ComboBox* Combo4 = new platform::ComboBox(this);
    platform::ListBox* List1 = new platform::ListBox(this);
};
