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

    // The questions and notices of the save, the date and time change and the lists' file
    // operations in this box, as storemessages gives them (mainwindow/StoreMessages.h).
    int ask(const QString& caption, const QString& line0, const QString& line1);
    void notifyTwoLines(const QString& caption, const QString& line0, const QString& line1);
    int askSaveChanges(const QString& fieldLabel);
};
