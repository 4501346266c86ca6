#pragma once

#include <array>

#include "common/MessageBoxForm.h"

PEDION_DECLARE_FORM(MS_Form4)

// The two-answer box with four text lines: はい answers 1, キャンセル answers 0.
class MS_Form4 : public MessageBoxForm {
    Q_OBJECT
public:
    MS_Form4();

    platform::ControlArray<platform::Label> Label1 =
        platform::makeControls<platform::Label>(SSFrame1, 0, 3);
    platform::SSCommand* キャンセル = new platform::SSCommand(this);
    platform::SSCommand* はい = new platform::SSCommand(this);

    void はい_Click();
    void キャンセル_Click();

    // The questions and notices of the save, the date and time change and the lists' file
    // operations in this box, as storemessages gives them (mainwindow/StoreMessages.h).
    int showFourLines(const QString& caption, const std::array<QString, 4>& lines, bool withCancel);
};
