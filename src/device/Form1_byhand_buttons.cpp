#include "common/MS_Form2.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "device/DeviceTableRules.h"
#include "device/Form1.h"
#include "device/Form20.h"
#include "device/Form4.h"
#include "device/LinkGlobals.h"
#include "device/Module1_ComPort.h"
#include "device/RegistryGlobals.h"
#include "platform/Beep.h"
#include "platform/Colors.h"

// The WristOx window opens only on a port that answers; a click while the hourglass shows is a
// click on a window still busy with the previous one.
void Form1::Command2_Click() {
    Command2->setBackColor(device::tables::kHoverColour);
    if (mousePointer() == Hourglass) {
        return;
    }
    setMousePointer(Hourglass);
    if (device::tables::hasWristOxWindow(g_Dev_Maker, g_Dev_Model)) {
        if (g_Com_Port == 0) {
            shell::skipOnFailure([this] {
                platform::Beep();
                setMousePointer(DefaultPointer);
                storemessages::notifyTwoLines(
                    QStringLiteral(" Com Port番号"),
                    device::tables::portInUseLine(g_Dev_Slot, g_Com_Port),
                    QStringLiteral("USBドングルまたはケーブル接続を確認の上、正しいComPort番号を"
                                   "設定して下さい。"));
                if (Forms::MS_Form2_Loaded()) {
                    Forms::MS_Form2().キャンセル->setVisible(true);
                }
            });
        } else {
            shell::skipOnFailure([] { Module1::Com_Port_Open12(); });
            if (g_Port_Error != 0) {
                setMousePointer(DefaultPointer);
                return;
            }
            shell::skipOnFailure([this] { showWristOxWindow(); });
        }
    }
    setMousePointer(DefaultPointer);
}

// The settings window reads the device as it loads, on the table's device and port that the
// caller has selected; every opening is a fresh window.
void Form1::showWristOxWindow() {
    if (Forms::Form4_Loaded()) {
        Forms::Form4().unload();
    }
    Form4& window = Forms::Form4();
    window.setCaption(QStringLiteral("リストックス設定"));
    window.centre();
    window.showForm(true);
}

void Form1::Command8_Click() {
    if (Forms::Form20_Loaded()) {
        Forms::Form20().unload();
    }
    Forms::Form20().showForm(true);
}
