#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "device/AdapterCommands.h"
#include "device/AdapterGlobals.h"
#include "device/Form20.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "settings/ParamLoad.h"
#include "settings/ParamSave.h"
#include "store/PairingPinStore.h"
#include "store/TimeText.h"

namespace {

const QString kPairingRetry =
    QStringLiteral("機器情報の登録をやり直して下さい。　　　　　　　　　");
const QString kPinNotKept =
    QStringLiteral("PIN を 保存できませんでした。機器情報の登録をやり直して下さい。");

}  // namespace

void Form20::Timer3_Timer() {
    g_BT_Inquiry_Flag = 0;
    Timer3->setEnabled(false);
    if (!isVisible()) {
        return;
    }
    pairingStep();
    for (const int search : {0, 7}) {
        Command5[search].setEnabled(true);
        Command5[search].setBackColor(platform::syscolor::kButtonFace);
    }
}

// Steps 0 to 6 go out three times with a silent tick between the passes, then "ATZ" and, 5 s
// later, the check.
void Form20::pairingStep() {
    const auto next = [this](int step, int ms) {
        g_BT_Step = step;
        Timer3->restart(ms);
    };
    switch (g_BT_Step) {
        case 0: {
            const QString dial = device::adapterConnectCommand(g_BT_Device_Address);
            try {
                PDQComm1->output(device::adapterFrame(dial));
            } catch (const platform::CommError&) {
            }
            List1->addItem(dial);
            next(1, 1000);
            break;
        }
        case 1:
            sendStep(QStringLiteral("+++"), true);
            next(2, 1000);
            break;
        case 2:
            sendStep(QStringLiteral("ATH"), true);
            next(3, 1000);
            break;
        case 3: {
            const QString pin = Use_Typed_Pin == 1 ? Text1->text() : g_BT_Pin[0];
            if (const auto key = device::adapterKeyCommand(pin)) {
                try {
                    PDQComm1->output(device::adapterFrame(*key));
                } catch (const platform::CommError&) {
                }
                const QString shown = device::adapterKeyCommandShown();
                Label2->setCaption(shown);
                List1->addItem(shown + QStringLiteral("\r\n"));
            }
            next(4, 1000);
            break;
        }
        case 4:
            sendStep(device::adapterModeCommand(g_BT_Master_Choice == 1 ? 2 : 1), true);
            next(5, 1000);
            break;
        case 5:
            sendStep(device::adapterMultiCommand(0), true);
            next(6, 1000);
            break;
        case 6:
            sendStep(QStringLiteral("ATS1=0 "), true);
            next(8, 1000);
            break;
        case 8:
            if (Pair_Pass < 2) {
                ++Pair_Pass;
                next(0, 1000);
            } else {
                sendStep(QStringLiteral("ATZ"), true);
                next(9, 5000);
            }
            break;
        case 9:
            pairingCheck();
            break;
        default:
            break;
    }
}

// Only a pairing the adapter reported as connected is stored; a failed one leaves the stored
// registration as it was and the window shows it again.
void Form20::pairingCheck() {
    const QString pin = store::trimBlanks(Text1->text());
    Timer27->restart(20);
    QString result;
    bool connected = false;
    while (true) {
        platform::DoEvents();
        if (!Timer27->enabled()) {
            result = kPairingRetry;
            break;
        }
        if (store::trimBlanks(Last_Reply) == QStringLiteral("CONNECT ") + g_BT_Device_Address ||
            Connect_Count > 0) {
            connected = true;
            result = g_BT_Master_Choice == 1
                         ? QStringLiteral("接続機器 を マスター として 設定しました。")
                         : QStringLiteral("接続機器 を スレーブ として 設定しました。");
            break;
        }
        if (Pairing_Requested == 0) {
            break;
        }
    }
    Timer27->setEnabled(false);
    Pair_Pass = 0;
    Command5[8].setEnabled(true);
    Label6->setCaption(QStringLiteral("[　通信接続　：　シングル　]"));
    g_BT_Link_Mode = 0;
    try {
        PDQComm1->output(device::adapterFrame(QStringLiteral("ATZ")));
    } catch (const platform::CommError&) {
    }
    Label1[24].setCaption(
        QStringLiteral("接続する機器の検索　......................................................."
                       "................. "));
    Command1[0].setEnabled(false);
    Command1[0].setBackColor(platform::syscolor::kButtonFace);
    UNI_Timer21->setEnabled(false);
    Label1[25].setVisible(true);
    Label1[25].setAlignment(platform::Label::AlignLeft);
    Label1[25].setForeColor(platform::colour::kBlack);
    Label1[25].setCaption(QStringLiteral(
        "機器情報を 保存 "
        "します........................................................................"));
    if (connected) {
        Module1::Settings_File_Put();
    }
    Module1::Settings_File_Get();
    // Success is the PIN read back from where it was kept, the credential store or the file.
    if (connected && !store::isNoPairingPin(pin) &&
        store::trimBlanks(g_BT_Pin[0]) != pin.left(store::kPairingPinLength)) {
        result = kPinNotKept;
    }
    if (Pairing_Requested == 1) {
        storemessages::notify(QStringLiteral(" ペアリング"), result);
        platform::DoEvents();
    }
}
