#include "device/Form1.h"
#include "device/Form20.h"
#include "help/Form3.h"
#include "live/Form7.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "reports/Form14.h"
#include "settings/Form10.h"
#include "shell/Form11.h"
#include "shell/Globals.h"
#include "shell/ScreenModeWindow.h"

using shell::screen::applyScreenMode;

namespace {

// The Borg-table fields that a maximized main window shows beside its visible field 14.
void showBorgFieldsOfMaximizedMain() {
    Form2& main = Forms::Form2();
    if (!main.isMaximized() || !main.Text10[14].visible()) {
        return;
    }
    for (int index : {13, 37, 62}) {
        main.Text10[index].setVisible(true);
        main.Text14[index].setVisible(true);
    }
}

}  // namespace

void Form11::Gamen_Kakudai() {
    applyScreenMode(Forms::Form2(), *Forms::Form2().vsElasticLight1, QStringLiteral("Form2"),
                    g_Screen_Mode);
    applyScreenMode(Forms::Form22(), *Forms::Form22().vsElasticLight1, QStringLiteral("Form22"),
                    g_Screen_Mode);
    showBorgFieldsOfMaximizedMain();
    applyScreenMode(*this, *vsElasticLight2, QStringLiteral("Form11"), g_Menu_Screen_Mode);
    placeChartLines();
    applyScreenMode(Forms::Form10(), *Forms::Form10().vsElasticLight1, QStringLiteral("Form10"),
                    g_Screen_Mode);
    applyScreenMode(Forms::Form1(), *Forms::Form1().vsElasticLight1, QStringLiteral("Form1"),
                    g_Screen_Mode);
    applyScreenMode(Forms::Form14(), *Forms::Form14().vsElasticLight1, QStringLiteral("Form14"),
                    g_Screen_Mode);
    applyScreenMode(Forms::Form15(), *Forms::Form15().vsElasticLight1, QStringLiteral("Form15"),
                    g_Screen_Mode);
    applyScreenMode(Forms::Form20(), *Forms::Form20().vsElasticLight1, QStringLiteral("Form20"),
                    g_Screen_Mode);
    applyScreenMode(Forms::Form7(), *Forms::Form7().vsElasticLight1, QStringLiteral("Form7"),
                    g_Screen_Mode);
    applyScreenMode(Forms::Form9(), *Forms::Form9().vsElasticLight1, QStringLiteral("Form9"),
                    g_Screen_Mode);
    applyScreenMode(Forms::Form3(), *Forms::Form3().vsElasticLight1, QStringLiteral("Form3"),
                    g_Screen_Mode);
}
