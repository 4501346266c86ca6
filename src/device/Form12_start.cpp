/*
 * Runs the download button from the press to the point where a dump can arrive. downloadPress
 * opens and checks the port and then goes by the button's caption, which is the state shared by
 * presses, timers and the receive loop. Only the idle caption leads into downloadStartProper,
 * which waits for a quiet line, drains the buffer and arms the receive event. Several timers serve
 * as flags: their tick switches them off, and waiting code polls their enabled state.
 */
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/ReceiveRule.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/TrendGlobals.h"
#include "device/ComPortSearch.h"
#include "device/DownloadGlobals.h"
#include "device/DownloadRows.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "device/MainWindowRequests.h"
#include "device/Module1_ComPort.h"
#include "device/RegistryGlobals.h"
#include "device/RuntimeErrorNumber.h"
#include "platform/Beep.h"
#include "platform/ComPorts.h"

using shell::skipOnFailure;

namespace {

// These captions are compared as well as shown, so wording and spaces must match in other places
// too: kUbixRunning in the Ubix receiver equals kStartReceiving, and otherPortEvent sets the text
// of kStartWaiting.
const QString kStartIdle = QStringLiteral("ダウンロード");
const QString kStartCheck = QStringLiteral("ダウンロード チエック");
const QString kStartArmed = QStringLiteral("ダウンロード待機中");
const QString kStartReceiving = QStringLiteral("ダウンロード 中");
const QString kStartStopped = QStringLiteral("ダウンロード 中止");
const QString kStartAgain = QStringLiteral("再ダウンロード");
const QString kStartWaiting = QStringLiteral("待　機　中");

constexpr int kStartIdleTicksToGiveUp = 20;
constexpr int kStartPortMissing = 100;

// Which port must be in the port list: the by-hand row's number, or the port the automatic
// search has just opened (the by-hand number means nothing then).
int startCheckedPort(const platform::PDQComm& port) {
    return g_Com_Port_By_Hand == 1 ? g_Com_Port : port.commPort();
}

void startShowMissingPort() {
    storemessages::notifyThreeLines(
        QStringLiteral(" ComPort番号"),
        {QStringLiteral("PC のデバイスマネージャ－ 、ポート(COM とLPT) に"),
         QStringLiteral("機器 No_") + QString::number(g_Dev_Slot + 1) +
             QStringLiteral(" ComPort番号(") + QString::number(g_Com_Port) +
             QStringLiteral("）が存在しません。"),
         QStringLiteral("USBドングル の装着 または ケーブル接続を確認下さい。")});
}

}  // namespace

void Form12::SSCommand10_Click() {
    setMousePointer(Hourglass);
    downloadPress();
    setMousePointer(DefaultPointer);
}

void Form12::resetProgressStrip() {
    VSDraw1->setPenColor(0x80FF80);
    VSDraw1->setBrushColor(0xC0E0FF);
    // Timer1_Timer draws its lines from scaleHeight to 0, while the Ubix receiver uses a fixed
    // 800, so the two must agree.
    VSDraw1->setScaleHeight(800);
    VSDraw1->setPenWidth(7);
    VSDraw1->setBackColor(platform::syscolor::kWindowBackground);
    VSDraw1->setBorderStyle(platform::VSDraw::FixedSingle);
    VSDraw1->clear();
}

// The receive side, whose reading loop lets this press through, sees the caption change, closes
// the port and drops the dump.
void Form12::stopReception(bool keepStopCaption) {
    SSCommand10->setHighlight(false);
    SSCommand10->setCaption(kStartStopped);
    // Either caption differs from kStartReceiving, which is what ends the receive loop; true
    // leaves the stop wording visible.
    if (!keepStopCaption) {
        SSCommand10->setCaption(kStartIdle);
    }
    VSDraw1->setVisible(false);
    g_DL_Stop_Request = 1;
    PDQComm1->setRThreshold(0);
    PDQComm1->setInBufferCount(0);
    List1->clear();
    List1->setEnabled(false);
    // receiveUbix can still fill the list after this clear, from bytes it already holds; the flag
    // makes it empty the list again.
    g_DL_List_Clear_Pending = 1;
    List1->setBackColor(platform::colour::kGrey);
}

void Form12::resetListBeforeDownload() {
    PDQComm1->setInBufferCount(0);
    // A stop left over from an earlier reception would otherwise make downloadStartProper refuse
    // the start after its quiet wait.
    g_DL_Stop_Request = 0;
    List1->clear();
    List1->setEnabled(false);
    List1->setBackColor(platform::colour::kGrey);
    Files_Connection_Select_Reset();
    Check3->setValue(0);
}

// False when the operator keeps the listed download.
bool Form12::askToReplaceList() {
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(QStringLiteral(" ダウンロード"));
    box.Ms_bun[0].setCaption(QStringLiteral("再度 ダウンロードを開始します。　"));
    box.Ms_bun[1].setCaption(QString());
    box.はい->setCaption(QStringLiteral("はい"));
    box.はい->setVisible(true);
    box.キャンセル->setCaption(QStringLiteral("キャンセル"));
    box.キャンセル->setVisible(true);
    platform::Beep();
    box.showForm(true);
    return g_Ms_Result != 0;
}

void Form12::returnToIdle() {
    setButtonAtRest(kStartIdle);
    Timer1->setEnabled(false);
    VSDraw1->setVisible(false);
    platform::closeIfOpen(*PDQComm1);
    PDQComm1->setRThreshold(0);
}

void Form12::reportPressFailure(int errorNumber) {
    // With a number already in g_Port_Error, the failure gets no box and the number is only reset;
    // otherwise the new number is stored and shown.
    if (g_Port_Error != 0) {
        g_Port_Error = 0;
        return;
    }
    platform::Beep();
    g_Port_Error = errorNumber;
    storemessages::notify(QStringLiteral(" ダウンロード"),
                          QStringLiteral("ERROR_No ") + QString::number(errorNumber) +
                              QStringLiteral(" 再度ダウンロードして下さい。"));
}

// Every wait lets the receive event, the timers and further presses run nested, so each step
// reads the caption again.
void Form12::downloadPress() {
    skipOnFailure([this] { resetProgressStrip(); });
    // A press during a reception is a stop request and must not reach the port opening below.
    if (SSCommand10->caption().trimmed() == kStartReceiving) {
        skipOnFailure([this] { stopReception(false); });
        return;
    }
    if (g_Com_Port_By_Hand == 1) {
        skipOnFailure([] { Module1::Com_Port_Open12(); });
        if (common::sameDeviceName(g_Dev_Maker, QLatin1String("Nonin"))) {
            skipOnFailure([this] {
                platform::closeIfOpen(*PDQComm1);
                PDQComm1->setInBufferSize(10000);
                PDQComm1->setOutBufferSize(3000);
                PDQComm1->setInputMode(platform::PDQComm::Binary);
                PDQComm1->setRThreshold(55);
                PDQComm1->setPortOpen(true);
            });
        }
    } else {
        skipOnFailure([] { Module1::Com_Port_Auto_Get12(); });
    }
    // A nonzero number ends the press before the list or the caption is touched, and is cleared
    // for the next press.
    if (g_Port_Error != 0) {
        g_Port_Error = 0;
        return;
    }
    if (!device::downloadPortPresent(startCheckedPort(*PDQComm1), platform::ComPorts::list())) {
        g_Port_Error = kStartPortMissing;
        startShowMissingPort();
        g_Port_Error = 0;
        return;
    }
    try {
        if (device::MainWindowRequests* main = device::loadedMainWindow()) {
            platform::closeIfOpen(*main->reception().PDQComm2);
        }
        g_DL_List_Clear_Pending = 0;
        Idle_Ticks = 0;
        if (SSCommand10->caption().trimmed() == kStartReceiving) {
            stopReception(true);
            return;
        }
        // Only the first row is looked at: a list whose first row is blank counts as empty and is
        // neither asked about nor reset.
        if (List1->listCount() > 0 && !List1->list(0).trimmed().isEmpty()) {
            // The clock-correction download presses the button itself and asks nothing.
            if (g_Clock_Adjust_Mode != 1 && !askToReplaceList()) {
                return;
            }
            resetListBeforeDownload();
        }
        clearDownloadSlots();
        const QString caption = SSCommand10->caption();
        // After a refused start, this press only discards old bytes and locks the button until
        // Timer4 ticks; the next one, from the idle caption, starts the download.
        if (caption == kStartAgain) {
            setButtonAtRest(kStartIdle);
            VSDraw1->setVisible(false);
            PDQComm1->setRThreshold(0);
            PDQComm1->setInBufferCount(0);
            g_DL_Rx_Done = 0;
            SSCommand10->setEnabled(false);
            Timer4->setEnabled(true);
            return;
        }
        if (caption == kStartIdle) {
            if (!downloadStartProper()) {
                return;
            }
        } else {
            // Under a caption such as kStartArmed or kStartWaiting the press is a cancel. This is
            // how the presses made by Timer1_Timer and watchdogGiveUp end a wait.
            returnToIdle();
        }
        // Read again because the branches above change it: a successful start leaves kStartArmed,
        // a cancel the idle caption, and only the latter frees the panels.
        if (SSCommand10->caption() == kStartIdle) {
            enableMainPanels();
        } else {
            device::mainWindow().testDataPanelDisable();
            Command1[0].setEnabled(false);
            VSDraw1->setVisible(false);
        }
    } catch (const std::exception& failure) {
        reportPressFailure(device::runtimeErrorNumber(failure));
    }
}

void Form12::downloadStateReset() {
    Label14->setCaption(QString());
    g_Download_Model.clear();
    g_DL_Model_Saved.clear();
    Check3->setValue(0);
    List_Full = 0;
}

bool Form12::downloadStartProper() {
    downloadStateReset();
    List1->setEnabled(true);
    g_DL_Rx_Abandoned = 0;
    SSCommand10->setHighlight(false);
    device::mainWindow().modelClear();
    SSCommand10->setCaption(kStartCheck);
    Frame5->setForeColor(platform::syscolor::kButtonText);
    Frame5->setCaption(device::listCountCaption(0));

    // The line must stay quiet for 3 seconds: a device already sending is no dump of ours.
    Timer4->setEnabled(false);
    Timer4->setEnabled(true);
    Timer5->setInterval(15000);
    do {
        // Each pass empties the buffer, so the test after the loop sees only what came in since
        // the last pass. Timer4_Timer ends the loop by switching its timer off, and it can run
        // only because DoEvents lets it.
        PDQComm1->setInBufferCount(0);
        platform::DoEvents();
    } while (Timer4->enabled());

    g_Walk_Graph_Made = 0;
    device::mainWindow().pagesReset();

    if (PDQComm1->inBufferCount() > 0 || g_DL_Stop_Request == 1) {
        g_DL_Stop_Request = 0;
        platform::Beep();
        platform::closeIfOpen(*PDQComm1);
        setButtonAtRest(kStartAgain);
        return false;
    }

    g_DL_Rx_Raw.clear();
    g_DL_Rx_Text.clear();
    Timer1->setEnabled(true);
    // Starts at 1 to force one pass. With 40 bytes waiting and then none, the first pass counts 40
    // and discards them, and the second counts 0 and ends the loop.
    for (int waiting = 1; waiting > 0;) {
        platform::DoEvents();
        waiting = PDQComm1->inBufferCount();
        PDQComm1->setInBufferCount(0);
    }

    PDQComm1->setRThreshold(55);
    List1->clear();
    List1->setEnabled(false);
    SSCommand10->setHighlight(false);
    SSCommand10->setCaption(kStartArmed);

    if (PDQComm1->portOpen()) {
        Blu_Memory_Dump();
    }
    // The flag is cleared as it is read, so it cannot end the next start as well.
    if (No_Maker_Flag == 1) {
        No_Maker_Flag = 0;
        returnToIdle();
        return false;
    }
    return true;
}

void Form12::Timer1_Timer() {
    SSCommand10->setForeColor(SSCommand10->foreColor() == platform::syscolor::kButtonText
                                  ? platform::colour::kGrey
                                  : platform::syscolor::kButtonText);
    const QString caption = SSCommand10->caption();
    if (caption.trimmed() != kStartReceiving) {
        Progress_Pos = 1;
        // otherPortEvent sets this caption and starts Timer5, so the caption with the timer off
        // means that the wait for more bytes has run out.
        if (caption == kStartWaiting && !Timer5->enabled()) {
            SSCommand10_Click();
        } else if (++Idle_Ticks >= kStartIdleTicksToGiveUp) {
            // Reached on the twentieth tick counted since downloadPress or the last give-up set
            // Idle_Ticks to 0.
            watchdogGiveUp();
        }
    } else if (common::sameDeviceName(g_Dev_Maker, QLatin1String("Nonin"))) {
        Progress_Pos = VSDraw1->scaleWidth() > 60 ? 1 : Progress_Pos + 1;
    }
    for (int drawn = 0; drawn < 2; ++drawn) {
        VSDraw1->drawLine(Progress_Pos, VSDraw1->scaleHeight(), Progress_Pos, 0);
    }
}

// The box and the press it leads to run inside this tick, so the watchdog's own later ticks are
// dropped until both are over: no second box, no second press.
void Form12::watchdogGiveUp() {
    storemessages::showFourLines(
        QStringLiteral("ダウンロード"),
        {QStringLiteral("接続できません。"), QString(),
         QStringLiteral("USBドングル、通信ケーブル接続 及び「機種選択」ﾎﾞﾀﾝで"),
         QStringLiteral("Com_Port番号、通信設定、受信形態 を確認して下さい。")},
        false);
    // The count starts over before the press, so if the press leaves Timer1 running, another 20
    // ticks must pass before the next box.
    Idle_Ticks = 0;
    SSCommand10_Click();
}

void Form12::Timer2_Timer() {
    Timer2->setEnabled(false);
    SSCommand10_Click();
}

void Form12::Timer3_Timer() {
    Timer3->setEnabled(false);
}

void Form12::Timer4_Timer() {
    // Ends the quiet wait in downloadStartProper, which polls enabled(); the next line unlocks the
    // button after the kStartAgain press.
    Timer4->setEnabled(false);
    SSCommand10->setEnabled(true);
}

void Form12::Timer5_Timer() {
    // The off state is the signal: Timer1_Timer tests it to tell that the reception guard has
    // expired.
    Timer5->setEnabled(false);
}

void Form12::Timer6_Timer() {
    Timer6->setEnabled(false);
    Command1_Click(0);
}

void Form12::Timer27_Timer() {
    // The off state ends the pause between two passes of receiveUbix.
    Timer27->setEnabled(false);
}
