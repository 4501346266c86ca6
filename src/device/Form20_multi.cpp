#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/PairingMaskTexts.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "device/AdapterCommands.h"
#include "device/AdapterGlobals.h"
#include "device/AdapterMulti.h"
#include "device/AdapterReply.h"
#include "device/Form20.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "settings/ParamLoad.h"
#include "settings/ParamSave.h"
#include "store/TimeText.h"

namespace {

const QString kMultiM1 = QStringLiteral("マルチ_M1");
const QString kMultiRetry = QStringLiteral("機器情報の登録をやり直して下さい。　　　　　　　　　");

// Name and address labels of the slots 1 to 4.
constexpr int kMultiSlotLabels[4][2] = {{13, 12}, {14, 10}, {15, 1}, {16, 7}};

}  // namespace

void Form20::connectMulti() {
    connect(Timer15, &platform::Timer::Tick, this, [this] { searchTick(Timer15); });
    connect(UNI_Timer2, &platform::Timer::Tick, this, [this] { searchBlink(UNI_Timer2, 29); });
    connect(Timer17, &platform::Timer::Tick, this, &Form20::Timer17_Timer);
    connect(UNI_Timer22, &platform::Timer::Tick, this,
            [this] { blinkPrompt(*UNI_Timer22, Label1[22]); });
    connect(Timer30, &platform::Timer::Tick, this, &Form20::Timer30_Timer);
    connect(Command2, &platform::CommandButton::Click, this, &Form20::Command2_Click);
    Option1.connectEach(&platform::OptionButton::Click, [this](int i) { Option1_Click(i); });
}

void Form20::clearSlotButtons() {
    for (int i = 0; i < 4; ++i) {
        Option1[i].setValue(false);
    }
}

void Form20::multiListClick() {
    const QString line = store::trimBlanks(List2[1].list(List2[1].listIndex()));
    Text4->setText(line);
    if (line.isEmpty() || line == QStringLiteral("ERROR")) {
        platform::Beep();
        return;
    }
    g_BT_Device_Address = line.left(12);
    Label1[21].setCaption(g_BT_Device_Address);
    Text4->setText(line.section(QLatin1Char(','), 1, 1));
    Label1[21].setEnabled(true);
    Text4->setEnabled(true);
    Command1[1].setEnabled(true);
    Command1[1].setBackColor(platform::syscolor::kButtonFace);
}

// A device sits in one slot only: taking it into another asks whether to move it.
void Form20::Option1_Click(int Index) {
    Option1[Index].setBackColor(platform::colour::kLightGrey);
    if (store::trimBlanks(Text4->text()) == device::kNoDeviceName) {
        return;
    }
    const QString address = store::trimBlanks(Label1[21].caption());
    int holder = -1;
    for (int slot = 0; slot < 4 && holder < 0; ++slot) {
        if (store::trimBlanks(Label1[kMultiSlotLabels[slot][1]].caption()) == address) {
            holder = slot;
        }
    }
    const auto write = [this, Index] {
        Label1[kMultiSlotLabels[Index][0]].setCaption(store::trimBlanks(Text4->text()));
        Label1[kMultiSlotLabels[Index][1]].setCaption(store::trimBlanks(Label1[21].caption()));
    };
    if (holder < 0 || holder == Index) {
        write();
        return;
    }
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(QStringLiteral(" 登録"));
    box.Ms_bun[0].setCaption(QStringLiteral("既に同名の機器アドレスが マルチ_") +
                             QString::number(holder + 1) + QStringLiteral(" に登録済みです。"));
    box.Ms_bun[1].setCaption(QStringLiteral("変更しますか?  "));
    box.はい->setCaption(QStringLiteral("はい"));
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    box.はい->setVisible(true);
    box.キャンセル->setVisible(true);
    platform::Beep();
    box.showForm(true);
    if (g_Ms_Result == 1) {
        write();
        Label1[kMultiSlotLabels[holder][0]].setCaption(device::kNoDeviceName);
        Label1[kMultiSlotLabels[holder][1]].setCaption(device::kNoDeviceName);
    }
    clearSlotButtons();
}

// The multi register button always registers M1; M2 follows by the resend button.
void Form20::multiRegisterCommand() {
    if (!registrationPortOpen(1)) {
        return;
    }
    Pairing_Requested = 1;
    Command1[1].setEnabled(false);
    Command1[1].setBackColor(platform::colour::kLightGrey);
    Label1[22].setForeColor(platform::rgb(0, 128, 0));
    Label1[22].setAlignment(platform::Label::AlignCenter);
    Label1[22].setCaption(QStringLiteral("    --------     選択機器情報 の 保存中  　 --------"));
    platform::DoEvents();
    g_BT_Multi_Saving = 1;
    UNI_Timer22->setEnabled(true);
    g_BT_Operation = device::kAdapterOpMultiRegister;
    g_BT_Link_Mode = 1;
    Combo1->setText(kMultiM1);
    g_BT_Step = 0;
    startMultiRegistration();
    setMousePointer(DefaultPointer);
}

void Form20::startMultiRegistration() {
    Multi_Replies->begin();
    Timer17->setEnabled(true);
}

void Form20::noteRegistrationReply(const QString& reply) {
    Multi_Replies->heard(reply);
}

void Form20::Timer17_Timer() {
    Timer17->setEnabled(false);
    const int step = g_BT_Step;
    if (step == device::kMultiCompletionStep) {
        multiCompletion();
        return;
    }
    QStringList slotAddresses;
    for (const auto& slot : kMultiSlotLabels) {
        slotAddresses << Label1[slot[1]].caption();
    }
    const auto next = device::multiRegistrationStep(step, slotAddresses, g_BT_Device_Address,
                                                    store::trimBlanks(Combo1->text()) == kMultiM1);
    if (!next) {
        return;
    }
    sendStep(next->command, true);
    Multi_Replies->sent(next->setting);
    g_BT_Step = next->next;
    Timer17->restart(next->intervalMs);
}

// The mode is reported and stored only when the adapter answered the run and refused none of
// its register and mode commands; otherwise the stored registration stays and shows again.
void Form20::multiCompletion() {
    const bool taken = Multi_Replies->finish();
    g_BT_Step = 0;
    Timer17->setEnabled(false);
    UNI_Timer22->setEnabled(false);
    Label1[22].setVisible(true);
    Label1[22].setAlignment(platform::Label::AlignLeft);
    Label1[22].setForeColor(platform::colour::kBlack);
    Label1[22].setCaption(QStringLiteral(
        "各マルチ番号の 機器情報を 保存 します..............................................."));
    Skip_Activate = 1;
    const bool m1 = store::trimBlanks(Combo1->text()) == kMultiM1;
    QString report = kMultiRetry;
    if (taken) {
        g_BT_Link_Mode = m1 ? 1 : 2;
        Label6->setCaption(m1 ? QStringLiteral("[　通信接続　：　マルチ_M1　]")
                              : QStringLiteral("[　通信接続　：　マルチ_M2　]"));
        report = QStringLiteral("選択機器 を スレーブ として ") +
                 (m1 ? QStringLiteral("Multi-Drop Mode") : QStringLiteral("Node Switching Mode")) +
                 QStringLiteral(" で設定されました。");
    }
    storemessages::notify(QStringLiteral(" 保存"), report);
    platform::DoEvents();
    try {
        PDQComm1->output(device::adapterFrame(QStringLiteral("ATZ")));
    } catch (const platform::CommError&) {
    }
    Label1[29].setCaption(
        QStringLiteral("接続する機器の検索　......................................................."
                       "................. "));
    Command1[1].setEnabled(false);
    Command1[1].setBackColor(platform::syscolor::kButtonFace);
    if (taken) {
        Module1::Settings_File_Put();
    }
    Module1::Settings_File_Get();
}

void Form20::Command2_Click() {
    const bool running = Timer30->enabled();
    Timer30->setEnabled(!running);
    Command2->setCaption(running ? QStringLiteral("M2_OFF") : QStringLiteral("M2_ON"));
}

// Each connection of the M2 adapter is on line for 125 ms in turn.
void Form20::Timer30_Timer() {
    Timer30->setInterval(125);
    try {
        PDQComm1->output(device::adapterFrame(device::channelCycleCommand(Node_Cycle_Pos)));
    } catch (const platform::CommError&) {
    }
    Node_Cycle_Pos = device::nextChannelCyclePosition(Node_Cycle_Pos);
}

// The resend takes the sequence of the shown link mode on from the step it holds.
void Form20::resendRegistration() {
    Command5[6].setBackColor(platform::colour::kLightGrey);
    const QString mode = store::trimBlanks(Combo1->text());
    if (mode == QStringLiteral("シングル")) {
        Use_Typed_Pin = 0;
        Timer3->setEnabled(true);
    } else if (mode == kMultiM1 || mode == QStringLiteral("マルチ_M2")) {
        startMultiRegistration();
    }
    Command5[6].setBackColor(platform::syscolor::kButtonFace);
}
