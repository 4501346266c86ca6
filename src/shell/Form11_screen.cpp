#include "common/ScreenModeState.h"
#include "common/ScreenModeWindow.h"
#include "device/Form1.h"
#include "device/Form20.h"
#include "help/Form3.h"
#include "live/Form7.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "reports/Form14.h"
#include "settings/Form10.h"
#include "shell/Form11.h"

using shell::screen::applyScreenMode;

namespace {

// The Borg-table fields that a maximized main window shows beside its visible field 14.
void showBorgFieldsOfMaximizedMain() {
    Form2& main = Forms::Form2();
    if (!main.isMaximized() || !main.testData().Text10[14].visible()) {
        return;
    }
    for (int index : {13, 37, 62}) {
        main.testData().Text10[index].setVisible(true);
        main.testData().Text14[index].setVisible(true);
    }
}

// A window of the table with its own elastic resizer.
template <typename Window>
void applyWindowMode(Window& window, const char* name, int mode) {
    applyScreenMode(window, *window.vsElasticLight1, QString::fromLatin1(name), mode);
}

}  // namespace

void Form11::Gamen_Kakudai() {
    applyWindowMode(Forms::Form2(), "Form2", g_Screen_Mode);
    applyWindowMode(Forms::Form22(), "Form22", g_Screen_Mode);
    showBorgFieldsOfMaximizedMain();
    applyScreenMode(*this, *vsElasticLight2, QStringLiteral("Form11"), g_Menu_Screen_Mode);
    placeChartLines();
    applyWindowMode(Forms::Form10(), "Form10", g_Screen_Mode);
    applyWindowMode(Forms::Form1(), "Form1", g_Screen_Mode);
    applyWindowMode(Forms::Form14(), "Form14", g_Screen_Mode);
    applyWindowMode(Forms::Form15(), "Form15", g_Screen_Mode);
    applyWindowMode(Forms::Form20(), "Form20", g_Screen_Mode);
    applyWindowMode(Forms::Form7(), "Form7", g_Screen_Mode);
    applyWindowMode(Forms::Form9(), "Form9", g_Screen_Mode);
    applyWindowMode(Forms::Form3(), "Form3", g_Screen_Mode);
}
