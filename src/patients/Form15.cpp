#include "patients/Form15.h"

#include "shell/Globals.h"
#include "shell/ScreenModeWindow.h"
#include "shell/StandInWindow.h"

PEDION_DEFINE_FORM(Form15)

namespace {

constexpr int kForm15Width = 8400;
constexpr int kForm15Height = 6060;
// Below the bar that the window's own buttons take.
constexpr int kForm15PanelTop = 660;

}  // namespace

// Reading and saving the changed patient's file are still to come: the window lets the operator
// back out of it as a stand-in does.
Form15::Form15() {
    setCaption(QStringLiteral("患者情報変更"));
    setClientSize(kForm15Width, kForm15Height);
    Frame7->setLeftTwips(120);
    Frame7->setTopTwips(kForm15PanelTop);
    shell::fitStandIn(*this);
}

void Form15::Form_Load() {
    shell::screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("Form15"),
                                   g_Screen_Mode);
    centre();
    Frame7->Lists_Fill();
    Combo1[5].setText(QStringLiteral("西暦"));
}
