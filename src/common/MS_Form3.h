#pragma once

#include "common/MessageBoxForm.h"

PEDION_DECLARE_FORM(MS_Form3)

// The one-button notice with one text; it gives no answer, so g_Ms_Result keeps the last one.
class MS_Form3 : public MessageBoxForm {
    Q_OBJECT
public:
    MS_Form3();

    platform::Label* Ms_bun = new platform::Label(SSFrame1);
    platform::SSCommand* はい = new platform::SSCommand(this);

    void はい_Click();

    // The questions and notices of the save, the date and time change and the lists' file
    // operations in this box, as storemessages gives them (mainwindow/StoreMessages.h).
    void notify(const QString& caption, const QString& text);

protected:
    bool givesAnswer() const override { return false; }
};
