#include "common/SettingsGlobals.h"
#include "device/AdapterCommands.h"
#include "device/AdapterGlobals.h"
#include "device/AdapterReply.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "help/Form3.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kLampOn = platform::rgb(0, 255, 0);
constexpr std::uint32_t kPromptColour = platform::rgb(192, 64, 0);
constexpr int kDroppedInput = 64;
constexpr int kAutoClearLines = 21;

}  // namespace

void Form20::connectReceive() {
    connect(PDQComm1, &platform::PDQComm::OnComm, this, [this] { PDQComm1_OnComm(); });
    connect(PDQComm1, &platform::PDQComm::LinkLost, this, [this] { portBroken(); });
    connect(Timer1, &platform::Timer::Tick, this, [this] { Timer1->setEnabled(false); });
    connect(Timer14, &platform::Timer::Tick, this,
            [this] { Label1[0].setBackColor(platform::syscolor::kWindowBackground); });
    connect(Reply_Wait, &platform::Timer::Tick, this, [this] { Reply_Wait->setEnabled(false); });
}

void Form20::PDQComm1_OnComm() {
    try {
        if (PDQComm1->inBufferCount() >= kDroppedInput) {
            PDQComm1->setInBufferCount(0);
        }
    } catch (const platform::CommError&) {
    }
    Rx_Buffer.clear();
    const int startSecond = platform::Clock::current().secondsOfDay();
    Label1[0].setBackColor(kLampOn);
    Timer14->setEnabled(true);
    Timer1->restart(1000);
    if (!PDQComm1->portOpen()) {
        return;
    }
    if (PDQComm1->commEvent() == platform::PDQComm::comEvBreak) {
        portBroken();
        return;
    }
    if (PDQComm1->commEvent() != platform::PDQComm::comEvReceive) {
        return;
    }
    PDQComm1->setRThreshold(0);
    if (Option4[0].value()) {
        collectContinua(startSecond);
    } else {
        collectAscii();
    }
    QString reply;
    if (!store::trimBlanks(Rx_Buffer).isEmpty()) {
        reply = dispatch(Rx_Buffer);
    }
    Last_Reply = store::trimBlanks(reply);
    noteRegistrationReply(Last_Reply);
    if (Last_Reply == QStringLiteral("CONNECT ") + g_BT_Device_Address) {
        ++Connect_Count;
    }
    Rx_Buffer.clear();
    if (PDQComm1->portOpen()) {
        PDQComm1->setRThreshold(4);
    }
    Timer14->setEnabled(true);
}

// A text that never brings its closing line end (a data stream watched as text) is handled as
// it stands once the reply wait has run out.
void Form20::collectAscii() {
    Reply_Wait->restart(1000);
    while (true) {
        Rx_Buffer += PDQComm1->input();
        if (g_BT_Wait == 1 || device::adapterCollectionDone(Rx_Buffer) || !Reply_Wait->enabled() ||
            !PDQComm1->portOpen()) {
            break;
        }
        platform::DoEvents();
    }
    Reply_Wait->setEnabled(false);
}

void Form20::collectContinua(int startSecond) {
    QString digits;
    platform::Clock& clock = platform::Clock::current();
    while (PDQComm1->portOpen()) {
        if (PDQComm1->inBufferCount() > 0) {
            digits += device::adapterByteDigits(PDQComm1->inputBytes());
        } else if (!digits.isEmpty()) {
            break;
        }
        if (clock.secondsOfDay() > startSecond || !Timer1->enabled()) {
            break;
        }
        platform::DoEvents();
    }
    Rx_Buffer = digits;
}

QString Form20::dispatch(const QString& collected) {
    const device::AdapterReply r = device::extractAdapterReply(collected);
    // What the adapter sent back never shows the pairing key.
    const QString logged = device::adapterLogText(r.reply);
    Label4->setCaption(device::adapterLogText(r.raw));
    Label5->setCaption(QString::number(r.raw.size()));

    device::AdapterFlags flags{g_BT_Pending_Query == device::kAdapterInfoQuery,
                               g_BT_Info_Mode,
                               g_BT_Inquiry_Flag,
                               g_BT_Operation,
                               g_BT_List_Lock,
                               g_BT_Step,
                               g_BT_Device_Address};
    const device::AdapterReplyEffects effects = device::dispatchAdapterReply(r, flags);
    if (!flags.infoPending) {
        g_BT_Pending_Query.clear();
    }
    g_BT_Info_Mode = flags.infoMode;
    g_BT_Operation = flags.operation;
    g_BT_List_Lock = flags.listLock;

    if (effects.showInDataList && SSTab1->tab() == 1 && !logged.trimmed().isEmpty()) {
        List1->addItem(logged);
    }
    if (effects.infoAnswered) {
        Adapter_Address = effects.adapterAddress;
        Label10->setCaption(QStringLiteral("BT_ADRESS = ") + Adapter_Address);
    }
    if (effects.disableSingleList) {
        List2[0].setEnabled(false);
    }
    if (effects.startCancelAfterDisconnect) {
        Timer7->restart(2000);
    }
    if (effects.startRestartAfterDisconnect) {
        Timer8->restart(3000);
    }
    if (effects.inquiryEntry) {
        showInquiryEntry(r.reply);
    }
    if (Data_List_Continuous == 0 && List1->listCount() >= kAutoClearLines) {
        List1->clear();
        List1->addItem(logged);
    }
    return r.reply;
}

void Form20::showInquiryEntry(const QString& reply) {
    if (SSTab1->tab() == 0) {
        const bool single = SSTab2->tab() == 0;
        platform::Label& prompt = Label1[single ? 24 : 29];
        platform::ListBox& list = List2[single ? 0 : 1];
        (single ? UNI_Timer1 : UNI_Timer2)->setEnabled(false);
        prompt.setVisible(true);
        list.addItem(reply);
        list.setEnabled(true);
        prompt.setAlignment(platform::Label::AlignLeft);
        if (single) {
            prompt.setForeColor(kPromptColour);
            prompt.setCaption(
                QStringLiteral("リストから接続機器を『Click』、下部の登録ボタンを押します。"));
            Label1[25].setForeColor(kPromptColour);
        } else {
            prompt.setForeColor(platform::colour::kBlack);
            prompt.setCaption(
                QStringLiteral("リストから接続機器を選択、情報を 各マルチNo に設定します。"));
        }
    }
    for (const int search : {0, 7}) {
        Command5[search].setEnabled(true);
        Command5[search].setBackColor(platform::rgb(224, 224, 224));
    }
    setMousePointer(DefaultPointer);
}

// The adapter is gone or its line broke: the port stays closed until a press or a step of a
// sequence opens it again.
void Form20::portBroken() {
    try {
        PDQComm1->setRThreshold(0);
        platform::closeIfOpen(*PDQComm1);
    } catch (const platform::CommError&) {
    }
    if (Forms::Form3_Loaded()) {
        Forms::Form3().hideForm();
    }
    platform::Beep();
}
