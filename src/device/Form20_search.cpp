#include "common/MS_Form3.h"
#include "common/PairingMaskTexts.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "device/AdapterCommands.h"
#include "device/AdapterGlobals.h"
#include "device/AdapterReply.h"
#include "device/Form20.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "settings/ParamLoad.h"
#include "settings/ParamSave.h"
#include "store/TimeText.h"

namespace {

constexpr int kSearchTimeoutTicks = 41;
const QString kSearchPrompt = QStringLiteral(
    "接続する機器の検索　........................................................................");

}  // namespace

// A blinking prompt shows for 1 s and hides for 0.2 s.
void Form20::blinkPrompt(platform::Timer& timer, platform::Label& label) {
    label.setVisible(!label.visible());
    timer.setInterval(label.visible() ? 1000 : 200);
}

void Form20::connectSearch() {
    connect(Timer2, &platform::Timer::Tick, this, &Form20::Timer2_Timer);
    connect(Timer3, &platform::Timer::Tick, this, &Form20::Timer3_Timer);
    connect(UNI_Timer1, &platform::Timer::Tick, this, &Form20::UNI_Timer1_Timer);
    connect(UNI_Timer21, &platform::Timer::Tick, this,
            [this] { blinkPrompt(*UNI_Timer21, Label1[25]); });
    connect(Timer12, &platform::Timer::Tick, this, [this] { blinkPrompt(*Timer12, Label1[25]); });
    Command1.connectEach(&platform::CommandButton::Click, [this](int i) { Command1_Click(i); });
    List2.connectEach(&platform::ListBox::Click, [this](int i) { List2_Click(i); });
    Option2.connectEach(&platform::OptionButton::Click, [this](int i) {
        for (int other = 0; other < 2; ++other) {
            Option2[other].setForeColor(other == i ? platform::colour::kBlack
                                                   : platform::colour::kGrey);
        }
        g_BT_Master_Choice = i;
    });
}

// The search buttons: index 0 on the single tab, 7 on the multi tab.
void Form20::searchCommand(int index) {
    T_Reset();
    const bool single = index == 0;
    if (single) {
        Option4[1].setValue(true);
        Command1[0].setEnabled(false);
        Command5[8].setEnabled(false);
    } else {
        Command1[1].setEnabled(false);
        UNI_Timer2->setEnabled(true);
    }
    Command5[index].setEnabled(false);
    Command5[index].setBackColor(platform::colour::kLightGrey);
    g_BT_Inquiry_Flag = 1;
    g_BT_Step = 0;
    platform::Label& prompt = Label1[single ? 24 : 29];
    prompt.setAlignment(platform::Label::AlignCenter);
    prompt.setForeColor(platform::rgb(0, 128, 0));
    prompt.setCaption(QStringLiteral("       -------   接続する機器を探しています   -------"));
    List2[single ? 0 : 1].clear();
    g_BT_Operation = device::kAdapterOpSearch;
    List1->clear();
    if (single) {
        UNI_Timer1->setEnabled(true);
        Timer12->setEnabled(false);
        Timer2->setEnabled(true);
        UNI_Timer21->setEnabled(false);
        platform::DoEvents();
        Label1[25].setForeColor(platform::colour::kBlack);
        Label1[25].setCaption(QStringLiteral(
            "機器情報を 登録 "
            "します........................................................................"));
    } else {
        Timer15->setEnabled(true);
    }
}

void Form20::Timer2_Timer() {
    searchTick(Timer2);
}

// The single search (Timer2) and the multi search (Timer15) send the same steps; only the scan
// variant's end differs.
void Form20::searchTick(platform::Timer* timer) {
    timer->setEnabled(false);
    static const QString kSteps[] = {QStringLiteral("+++"),         QStringLiteral("ATH"),
                                     QStringLiteral("AT+BTCANCEL"), device::adapterModeCommand(0),
                                     QStringLiteral("ATZ"),         device::adapterMultiCommand(0)};
    const int step = g_BT_Step;
    if (step >= 0 && step <= 5) {
        sendStep(kSteps[step], true);
        g_BT_Step = step + 1;
        timer->restart(1000);
    } else if (step == 6 && g_BT_Inquiry_Flag == 1) {
        sendStep(QStringLiteral("AT+BTINQ?"), true);
        g_BT_Step = device::kAdapterInquiryStep;
    } else if (step == 6) {
        sendStep(QStringLiteral("AT+BTSCAN"), true);
        g_BT_Step = 7;
        timer->restart(1000);
    } else if (step == 7 && g_BT_Inquiry_Flag == 0 && timer == Timer2) {
        g_BT_Step = 0;
    }
}

void Form20::UNI_Timer1_Timer() {
    searchBlink(UNI_Timer1, 24);
}

// Both search prompts share the tick count of the time-out.
void Form20::searchBlink(platform::Timer* timer, int prompt) {
    blinkPrompt(*timer, Label1[prompt]);
    if (++Search_Ticks != kSearchTimeoutTicks) {
        return;
    }
    storemessages::notifyTwoLines(
        QStringLiteral(" 検索"), QStringLiteral("接続可能な機器が見つかりません。"),
        QStringLiteral("USBﾄﾞﾝｸﾞﾙ 及び 接続する機器の状態を確認下さい。"));
    T_Reset();
    Search_Ticks = 0;
    Label1[prompt].setForeColor(platform::colour::kBlack);
    Label1[prompt].setCaption(kSearchPrompt);
}

// A register button reopens the adapter's port for its sequence; a port that will not open is
// reported and the sequence is not started.
bool Form20::registrationPortOpen(int button) {
    Command1[button].setBackColor(platform::colour::kLightGrey);
    setMousePointer(Hourglass);
    try {
        platform::closeIfOpen(*PDQComm1);
        PDQComm1->setSettings(QStringLiteral("9600,N, 8, 1"));
        PDQComm1->setPortOpen(true);
        PDQComm1->setRThreshold(4);
    } catch (const platform::CommError&) {
        portWarning(QStringLiteral("Com_Port番号 "));
        return false;
    }
    return true;
}

void Form20::T_Reset() {
    Pairing_Requested = 0;
    for (platform::Timer* timer : {Timer2, Timer15, UNI_Timer1, UNI_Timer2, UNI_Timer21}) {
        timer->setEnabled(false);
    }
    for (const int prompt : {24, 29}) {
        Label1[prompt].setVisible(true);
        Label1[prompt].setAlignment(platform::Label::AlignLeft);
        Label1[prompt].setCaption(
            QStringLiteral("機器の検索と選択　....................................................."
                           "......................"));
    }
    for (const int search : {0, 7}) {
        Command5[search].setEnabled(true);
        Command5[search].setBackColor(platform::syscolor::kButtonFace);
    }
    for (int reg = 0; reg < 2; ++reg) {
        Command1[reg].setEnabled(false);
        Command1[reg].setBackColor(platform::syscolor::kButtonFace);
    }
    Label1[25].setVisible(true);
    Label1[25].setAlignment(platform::Label::AlignLeft);
    Label1[21].setEnabled(false);
    Text4->setEnabled(false);
    Label1[3].setEnabled(false);
    Text3->setEnabled(false);
    Text1->setEnabled(false);
}

// A found line gives the address, the name between its first two commas and, as the proposed
// PIN, the name's last six characters. Error and connect lines are no devices.
void Form20::List2_Click(int Index) {
    g_BT_Step = 0;
    clearSlotButtons();
    Pairing_Requested = 0;
    if (List2[Index].listIndex() < 0) {
        return;
    }
    if (Index == 1) {
        multiListClick();
        return;
    }
    const QString line = store::trimBlanks(List2[0].list(List2[0].listIndex()));
    Text3->setText(line);
    if (line.isEmpty() || line == QStringLiteral("ERROR") ||
        line.startsWith(QStringLiteral("CONNECT"))) {
        platform::Beep();
        return;
    }
    g_BT_Device_Address = line.left(12);
    Label1[3].setCaption(g_BT_Device_Address);
    const QString name = line.section(QLatin1Char(','), 1, 1);
    Text3->setText(name);
    Text1->setText(store::trimBlanks(name).right(6));
    Label1[3].setEnabled(true);
    Text3->setEnabled(true);
    Text1->setEnabled(true);
    Command1[0].setEnabled(true);
    Command1[0].setBackColor(platform::syscolor::kButtonFace);
    Timer12->setEnabled(true);
}

void Form20::Command1_Click(int Index) {
    if (Index == 1) {
        multiRegisterCommand();
        return;
    }
    if (Index == 2) {
        closeWindow();
        return;
    }
    if (!registrationPortOpen(0)) {
        return;
    }
    Label1[24].setForeColor(platform::colour::kBlack);
    T_Reset();
    Connect_Count = 0;
    Pairing_Requested = 1;
    if (store::trimBlanks(Text3->text()) == device::kNoDeviceName) {
        platform::Beep();
        setMousePointer(DefaultPointer);
        return;
    }
    Command1[0].setEnabled(false);
    Command1[0].setBackColor(platform::colour::kLightGrey);
    Label1[25].setAlignment(platform::Label::AlignCenter);
    Label1[25].setForeColor(platform::rgb(0, 128, 0));
    Label1[25].setCaption(QStringLiteral("       --------   ペアリング情報 の 保存中   --------"));
    Timer12->setEnabled(false);
    UNI_Timer21->setEnabled(true);
    g_BT_Multi_Saving = 0;
    g_BT_List_Lock = 1;
    g_BT_Step = 0;
    Use_Typed_Pin = 1;
    Timer3->setEnabled(true);
    setMousePointer(DefaultPointer);
}
