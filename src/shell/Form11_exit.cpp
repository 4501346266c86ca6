#include <QScopeGuard>

#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MS_Form5.h"
#include "common/MS_form.h"
#include "common/ScreenModeState.h"
#include "common/ScreenModes.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "live/Form6.h"
#include "live/Form7.h"
#include "live/form5.h"
#include "mainwindow/Form2.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "reports/Form14.h"
#include "settings/Form10.h"
#include "settings/ParamSave.h"
#include "shell/Form11.h"
#include "shell/ProgramEnd.h"
#include "store/ParamGlobals.h"

using shell::skipOnFailure;

namespace {

// The adapter reset: command mode, then drop any link the adapter still holds.
const char* const kAdapterResetCommands[] = {"+++", "AT+ATINFO?", "ATH", "AT+BTCANCEL"};

// Unloads a window that is loaded; one that is not is not loaded for this.
template <class Loaded, class Get>
void unloadIfLoaded(Loaded loaded, Get get) {
    skipOnFailure([&] {
        if (loaded()) {
            get().unload();
        }
    });
}

}  // namespace

void Form11::SSPanel6_Click() {
    setMousePointer(DefaultPointer);
    skipOnFailure([] {
        MS_Form2& box = Forms::MS_Form2();
        box.setCaption(QStringLiteral(" 終了"));
        box.Ms_bun[0].setCaption(QStringLiteral("【　　  終了します　　  】   "));
        box.Ms_bun[1].setCaption(QString());
        box.はい->setCaption(QStringLiteral("はい"));
        box.はい->setVisible(true);
        box.キャンセル->setCaption(QStringLiteral("いいえ"));
        box.キャンセル->setVisible(true);
        platform::Beep();
        box.showForm(true);
    });
    platform::DoEvents();
    if (g_Ms_Result == 1) {
        if (g_Screen_Mode_Pending == 1) {
            g_Screen_Mode_Pending = 0;
            g_Screen_Mode = shell::screen::switched(g_Screen_Mode);
            skipOnFailure([] { Module1::Settings_File_Put(); });
        }
        if (g_Menu_Screen_Mode_Pending == 1) {
            g_Menu_Screen_Mode_Pending = 0;
            g_Menu_Screen_Mode = shell::screen::switched(g_Menu_Screen_Mode);
            skipOnFailure([] { Module1::Settings_File_Put(); });
        }
        setMousePointer(Hourglass);
        skipOnFailure([] {
            if (g_Port_Error == 0 && Forms::Form2().reception().PDQComm3->portOpen() &&
                g_Start_Mat_On == 1 && g_Mat_Com_Port != 0) {
                platform::DoEvents();
            }
        });
        closeOpenPorts();
        g_Skip_Next_Event = 1;
        App_Shutdown();
    }
    setMousePointer(DefaultPointer);
}

void Form11::closeOpenPorts() {
    skipOnFailure([] {
        platform::PDQComm& live = *Forms::Form2().reception().PDQComm2;
        if (live.portOpen()) {
            live.setPortOpen(false);
        }
    });
    skipOnFailure([] {
        platform::PDQComm& mat = *Forms::Form2().reception().PDQComm3;
        if (mat.portOpen()) {
            mat.setPortOpen(false);
        }
    });
    // A download window that was never loaded has no port open.
    skipOnFailure([] {
        if (Forms::Form12_Loaded()) {
            platform::PDQComm& download = *Forms::Form12().PDQComm1;
            if (download.portOpen()) {
                download.setPortOpen(false);
            }
        }
    });
}

// Every step is taken on its own, so a port or a window that fails leaves no half-closed
// program: the rest still closes and the program ends all the same.
void Form11::App_Shutdown() {
    closeOpenPorts();
    unloadShutdownWindows(true);
    if (!isReleased()) {
        shell::endProgram();
    }
}

void Form11::unloadShutdownWindows(bool withLauncher) {
    unloadIfLoaded(Forms::Form1_Loaded, Forms::Form1);
    unloadIfLoaded(Forms::Form10_Loaded, Forms::Form10);
    unloadIfLoaded(Forms::Form12_Loaded, Forms::Form12);
    unloadIfLoaded(Forms::Form14_Loaded, Forms::Form14);
    unloadIfLoaded(Forms::Form15_Loaded, Forms::Form15);
    unloadIfLoaded(Forms::form5_Loaded, Forms::form5);
    unloadIfLoaded(Forms::Form6_Loaded, Forms::Form6);
    unloadIfLoaded(Forms::Form7_Loaded, Forms::Form7);
    unloadIfLoaded(Forms::Form9_Loaded, Forms::Form9);
    unloadIfLoaded(Forms::MS_form_Loaded, Forms::MS_form);
    unloadIfLoaded(Forms::MS_Form2_Loaded, Forms::MS_Form2);
    unloadIfLoaded(Forms::MS_Form3_Loaded, Forms::MS_Form3);
    unloadIfLoaded(Forms::MS_Form4_Loaded, Forms::MS_Form4);
    unloadIfLoaded(Forms::MS_Form5_Loaded, Forms::MS_Form5);
    unloadIfLoaded(Forms::Form2_Loaded, Forms::Form2);
    if (withLauncher) {
        skipOnFailure([this] { unload(); });
    }
}

void Form11::Form_Unload(int& /*cancel*/) {
    Tushin_OFF();
    unloadShutdownWindows(false);
    shell::endProgram();
}

// A reset asked for while one runs (the picture's timer, an activation during its waits) is
// dropped: the running one already leaves the adapter reset, and a nested one would close the
// port under the remaining commands.
void Form11::Tushin_OFF() {
    if (m_Adapter_Resetting) {
        return;
    }
    m_Adapter_Resetting = true;
    const auto done = qScopeGuard([this] { m_Adapter_Resetting = false; });
    skipOnFailure([this] { PDQComm1->setSettings(QStringLiteral("9600,N,8,1")); });
    skipOnFailure([this] {
        if (PDQComm1->portOpen()) {
            PDQComm1->setPortOpen(false);
        }
    });
    if (g_Com_Port != 0) {
        skipOnFailure([this] { PDQComm1->setCommPort(g_Com_Port); });
        skipOnFailure([this] { PDQComm1->setPortOpen(true); });
        skipOnFailure([this] { PDQComm1->setRThreshold(2); });
    }
    for (const char* command : kAdapterResetCommands) {
        skipOnFailure([this, command] { PDQComm1->output(QString::fromLatin1(command) + "\r\n"); });
        Timer5->setEnabled(true);
        platform::forms::waitWhile([this] { return Timer5->enabled(); });
    }
    platform::DoEvents();
    skipOnFailure([this] { PDQComm1->setPortOpen(false); });
}

void Form11::Timer5_Timer() {
    Timer5->setEnabled(false);
}

void Form11::Timer6_Timer() {
    Timer6->setEnabled(false);
    Tushin_OFF();
}

void Form11::SSPanel6_MouseMove() {
    SSPanel6->setBevelOuter(platform::SSPanel::Inset);
}

void Form11::SSPanel6_MouseLeave() {
    SSPanel6->setBevelOuter(platform::SSPanel::Raised);
}
