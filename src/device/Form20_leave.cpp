#include "device/AdapterCommands.h"
#include "device/AdapterGlobals.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "platform/Clock.h"
#include "platform/Colors.h"

namespace {

constexpr int kLeaveDone = 100;

}  // namespace

// On the single page the adapter may hold a link to the paired device: it is taken out of it
// before the window goes. Whatever fails on the way, the window still closes.
void Form20::closeWindow() {
    Command1[2].setBackColor(platform::rgb(224, 224, 224));
    setMousePointer(Hourglass);
    if (SSTab1->tab() == 0 && SSTab2->tab() == 0) {
        try {
            platform::closeIfOpen(*PDQComm1);
            PDQComm1->setSettings(QStringLiteral("9600,N, 8, 1"));
            PDQComm1->setCommPort(g_Com_Port);
            PDQComm1->setRThreshold(4);
            PDQComm1->setPortOpen(true);
        } catch (const platform::CommError&) {
        }
        if (PDQComm1->portOpen()) {
            g_BT_Step = 0;
            Timer28->restart(1000);
            platform::forms::waitWhile([] { return g_BT_Step != kLeaveDone; });
        }
    }
    Pairing_Requested = 0;
    UNI_Timer1->setEnabled(false);
    UNI_Timer2->setEnabled(false);
    try {
        platform::closeIfOpen(*PDQComm1);
    } catch (const platform::CommError&) {
    }
    T_Reset();
    setMousePointer(DefaultPointer);
    unload();
}

void Form20::Timer28_Timer() {
    Timer28->setEnabled(false);
    static const QString kSteps[] = {QStringLiteral("+++"), QStringLiteral("ATH"),
                                     QStringLiteral("AT+BTCANCEL"), device::adapterModeCommand(1)};
    const int step = g_BT_Step;
    if (step < 0 || step > 3) {
        return;
    }
    sendStep(kSteps[step], true);
    g_BT_Step = step == 3 ? kLeaveDone : step + 1;
    Timer28->restart(1000);
}
