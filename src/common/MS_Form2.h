#pragma once

#include "common/MessageBoxForm.h"

PEDION_DECLARE_FORM(MS_Form2)

// The two-answer box with two text lines: はい answers 1, キャンセル answers 0.
class MS_Form2 : public MessageBoxForm {
    Q_OBJECT
public:
    MS_Form2();

    platform::ControlArray<platform::Label> Ms_bun =
        platform::makeControls<platform::Label>(SSFrame1, 0, 1);
    platform::SSCommand* キャンセル = new platform::SSCommand(this);
    platform::SSCommand* はい = new platform::SSCommand(this);

    void はい_Click();
    void キャンセル_Click();
};
