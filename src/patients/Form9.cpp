#include "patients/Form9.h"

#include "shell/StandInWindow.h"

PEDION_DEFINE_FORM(Form9)

// The window stands in for the one still to be built, and lets the operator back out of it.
Form9::Form9() {
    setCaption(QStringLiteral("検査前患者情報  登録・選択"));
    shell::fitStandIn(*this);
}
