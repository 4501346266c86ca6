#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form12)

// The oximeter memory download window.
class Form12 : public platform::Form {
    Q_OBJECT
public:
    Form12();

    // The download port and the label of the port in use.
    platform::PDQComm* PDQComm1 = new platform::PDQComm(this);
    platform::ControlArray<platform::Label> Label5 =
        platform::makeControls<platform::Label>(this, {7});
    // Runs while a download is in progress; the live walk test takes no record meanwhile.
    platform::Timer* Timer1 = new platform::Timer(this, 1000, false);
    // The frame of the list of recordings found in the memory.
    platform::Frame* Frame5 = new platform::Frame(this);
};
