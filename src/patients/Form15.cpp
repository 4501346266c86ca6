#include "patients/Form15.h"

#include "shell/StandInWindow.h"

PEDION_DEFINE_FORM(Form15)

// The window stands in for the one still to be built, and lets the operator back out of it.
Form15::Form15() {
    setCaption(QStringLiteral("患者情報変更"));
    shell::fitStandIn(*this);
}
