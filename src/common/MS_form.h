#pragma once

#include "common/MessageBoxForm.h"

PEDION_DECLARE_FORM(MS_form)

// The end-of-measurement box of the live walk test: はい answers 1, 中止 2 (a walk-stop marker,
// the measurement goes on), キャンセル 0. With the start mat in use, only the four states of the
// live test's start/stop control close it, and 中止 does nothing.
class MS_form : public MessageBoxForm {
    Q_OBJECT
public:
    MS_form();

    platform::Label* Ms_bun = new platform::Label(SSFrame1);
    platform::SSCommand* はい = new platform::SSCommand(this);
    platform::SSCommand* キャンセル = new platform::SSCommand(this);
    platform::SSCommand* 中止 = new platform::SSCommand(this);

    void はい_Click();
    void キャンセル_Click();
    void 中止_Click();

protected:
    void afterActivate() override;

private:
    // With the start mat in use: whether the title is one of the live test's four states.
    bool isStateTitle() const;
};
