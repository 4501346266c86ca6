#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "device/AdapterCommands.h"
#include "device/AdapterGlobals.h"
#include "device/AdapterReply.h"
#include "device/Form12.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "device/MainWindowRequests.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/TimeText.h"

namespace {

using platform::closeIfOpen;

constexpr std::uint32_t kPressedColour = platform::rgb(224, 224, 224);

// The settings a press gives the port: the numbers written with their leading blanks.
const QString kPressSettings = QStringLiteral("9600,N, 8, 1");

// Asks one question of the initialisation; true for "はい".
bool confirmInitialisation(const QString& question) {
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(QStringLiteral(" USBドングル初期化"));
    box.Ms_bun[0].setCaption(question);
    box.Ms_bun[1].setCaption(QString());
    box.はい->setCaption(QStringLiteral("はい"));
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    box.はい->setVisible(true);
    box.キャンセル->setVisible(true);
    platform::Beep();
    box.showForm(true);
    return g_Ms_Result == 1;
}

}  // namespace

void Form20::connectLinkReset() {
    connect(Timer20, &platform::Timer::Tick, this, &Form20::Timer20_Timer);
    connect(Timer25, &platform::Timer::Tick, this, &Form20::Timer25_Timer);
    for (platform::Timer* wait : {Timer26, Timer27, Timer31}) {
        connect(wait, &platform::Timer::Tick, this, [wait] { wait->setEnabled(false); });
    }
    Command5.connectEach(&platform::CommandButton::Click, [this](int i) { Command5_Click(i); });
}

void Form20::Timer20_Timer() {
    Timer20->setEnabled(false);
    Command5_Click(3);
}

void Form20::Timer25_Timer() {
    Timer25->setEnabled(false);
    Command5_Click(9);
}

void Form20::waitOn(platform::Timer* timer) {
    timer->setEnabled(true);
    platform::forms::waitWhile([timer] { return timer->enabled(); });
}

void Form20::sendCommand(const QString& command, bool shown) {
    PDQComm1->output(device::adapterFrame(command));
    if (shown) {
        List1->addItem(command + QStringLiteral("\r\n"));
    }
}

// Only one port of the program is open at a time: the others close first. A port that cannot
// be opened is reported with its number.
bool Form20::Command5_Port_Open() {
    try {
        if (device::MainWindowRequests* main = device::loadedMainWindow()) {
            closeIfOpen(*main->reception().PDQComm2);
        }
        if (Forms::Form12_Loaded()) {
            closeIfOpen(*Forms::Form12().PDQComm1);
        }
        closeIfOpen(*PDQComm1);
        if (device::MainWindowRequests* main = device::loadedMainWindow()) {
            closeIfOpen(*main->reception().PDQComm3);
        }
        PDQComm1->setSettings(kPressSettings);
        PDQComm1->setCommPort(g_Com_Port);
        PDQComm1->setRThreshold(4);
        PDQComm1->setPortOpen(true);
        return true;
    } catch (const platform::CommError&) {
        portWarning(QStringLiteral("ComPort番号 "));
        g_BT_Port_Error = 1;
        return false;
    }
}

void Form20::Command5_Click(int Index) {
    Command5[Index].setBackColor(kPressedColour);
    g_BT_Pending_Query.clear();
    g_BT_Operation = 0;
    setMousePointer(Hourglass);
    if (!Command5_Port_Open()) {
        return;
    }
    if (Data_List_Continuous == 0 && List1->listCount() >= 23) {
        List1->clear();
        if (!store::trimBlanks(Rx_Buffer).isEmpty()) {
            List1->addItem(device::adapterLogText(Rx_Buffer));
        }
    }
    Search_Ticks = 0;
    try {
        Command5_Action(Index);
    } catch (const platform::CommError&) {
        // The adapter went away under the press: what is left of it is skipped.
    }
    setMousePointer(DefaultPointer);
}

void Form20::Command5_Action(int Index) {
    const QString escape = QStringLiteral("+++");
    switch (Index) {
        case 0:
        case 7:
            searchCommand(Index);
            break;
        case 1:
            g_BT_Step = 0;
            sendAndShow(escape);
            Timer10->restart(2000);
            break;
        case 2:
            g_BT_Operation = device::kAdapterOpDisconnect;
            g_BT_Step = 0;
            sendAndShow(escape);
            platform::DoEvents();
            Timer11->restart(2000);
            break;
        case 3: {
            g_BT_Step = 0;
            const QString command = store::trimBlanks(Combo2->text());
            if (command == QStringLiteral("AT+BTINFO?")) {
                g_BT_Pending_Query = command;
            }
            sendAndShow(command);
            break;
        }
        case 4:
            List1->clear();
            break;
        case 5: {
            if (store::trimBlanks(Text2->text()).isEmpty()) {
                break;
            }
            static const QString kLineEnds[] = {QString(), QStringLiteral("\r"),
                                                QStringLiteral("\r\n")};
            const QString text = Text2->text() + kLineEnds[qBound(0, Line_End_Mode, 2)];
            PDQComm1->output(text.toLatin1());
            if (const QString logged = device::adapterLogText(text); !logged.trimmed().isEmpty()) {
                List1->addItem(logged);
            }
            break;
        }
        case 6:
            resendRegistration();
            break;
        case 8:
            if (!confirmInitialisation(
                    QStringLiteral("USBドングル の 設定データを工場出荷値に初期化します？")) ||
                !confirmInitialisation(QStringLiteral("初期化を実行します。よろしいですね。"))) {
                break;
            }
            Command5_Click(2);
            Timer27->setInterval(1000);
            waitOn(Timer27);
            sendCommand(QStringLiteral("AT&F"), false);
            {
                MS_Form3& done = Forms::MS_Form3();
                done.setCaption(QStringLiteral(" USBドングル初期化"));
                done.Ms_bun->setCaption(
                    QStringLiteral("初期化 完了、ペアリングを実行して下さい。"));
                done.はい->setCaption(QStringLiteral("OK"));
                platform::Beep();
                done.showForm(true);
            }
            platform::DoEvents();
            break;
        case 9:
            g_BT_Step = 0;
            sendCommand(escape, false);
            waitOn(Timer26);
            sendCommand(QStringLiteral("ATH"), false);
            break;
        default:
            break;
    }
}
