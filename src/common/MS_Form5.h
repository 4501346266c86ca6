#pragma once

#include <array>

#include "common/MessageBoxForm.h"

PEDION_DECLARE_FORM(MS_Form5)

// The three-answer box with three text lines: はい answers 1, いいえ 2, キャンセル 0.
class MS_Form5 : public MessageBoxForm {
    Q_OBJECT
public:
    MS_Form5();

    platform::ControlArray<platform::Label> Ms_bun =
        platform::makeControls<platform::Label>(SSFrame1, 0, 2);
    platform::SSCommand* いいえ = new platform::SSCommand(this);
    platform::SSCommand* キャンセル = new platform::SSCommand(this);
    platform::SSCommand* はい = new platform::SSCommand(this);

    void はい_Click();
    void いいえ_Click();
    void キャンセル_Click();

    // The questions and notices of the save, the date and time change and the lists' file
    // operations in this box, as storemessages gives them (mainwindow/StoreMessages.h).
    int askThree(const QString& caption, const std::array<QString, 3>& lines);
    void notifyThreeLines(const QString& caption, const std::array<QString, 3>& lines);
    int askYesNoThree(const QString& caption, const std::array<QString, 3>& lines);
};
