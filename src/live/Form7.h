#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form7)

// The comment pop-up of the live walk test.
class Form7 : public platform::Form {
    Q_OBJECT
public:
    Form7();

    // The walking comments offered during the walk, refilled by the parameter loader.
    platform::ListBox* List1 = new platform::ListBox(this);
};
