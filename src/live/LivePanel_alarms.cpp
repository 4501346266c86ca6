#include "common/LiveGlobals.h"
#include "common/LiveSoundRules.h"
#include "common/Module3_Sound.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/WindowRequests.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LiveAlarms.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/TimeText.h"
namespace {

using platform::colour::kRed;
constexpr std::uint32_t kClickedLabel = platform::rgb(255, 224, 192);
constexpr int kAlarm1Slot = 0;
constexpr int kAlarm2Slot = 1;
constexpr int kPulseSlot = 2;
constexpr int kReconnectEvery = 5;
const QString kNoValue = QStringLiteral("---");

using shell::skipOnFailure;
using store::trimBlanks;

// The file names of these sounds come from the parameter file.
void playParameterSound(int slot, const QString& name) {
    if (const std::optional<QString> file = live::parameterSoundFile(name)) {
        Module3::playPrompt(slot, *file);
    }
}

}  // namespace

namespace live {

// One beep per beat at the pulse rate shown. Anything else sounding, an alarm or a read-out
// without a beat stops the beep; the next record with values starts it again.
void LivePanel::Timer7_Timer() {
    const QString pulse = Label41[0].caption();
    if (live::pulseReadoutSilent(pulse) || g_Spo2_Alarm != 0 || g_Pulse_Alarm != 0 ||
        g_Alarm2_State == 1 || Timer10->enabled() || Timer25->enabled() || Timer18->enabled() ||
        Timer14->enabled() || Timer27->enabled()) {
        Timer7->setEnabled(false);
        return;
    }
    f.Label50[1].setCaption(QString());
    f.Label50[1].setBackStyle(platform::Label::Transparent);
    f.Label50[1].setBorderStyle(platform::Label::NoBorder);
    if (const auto ms = live::pulseBeepIntervalMs(pulse.toInt())) {
        Timer7->setInterval(*ms);
    }
    playParameterSound(kPulseSlot, g_Pulse_Sound_File);
}

// The alarm repeat: silent for the wait setting, then every 2 seconds while an alarm holds.
void LivePanel::Timer8_Timer() {
    const bool holds = live::readoutAlarm(Label41[0].caption()) || g_Spo2_Alarm != 0 ||
                       g_Pulse_Alarm != 0 || g_Alarm2_State == 1;
    const live::AlarmTick tick = live::alarmTick(g_Alarm_Delay_Count, g_Alarm_Wait_Sec, holds);
    g_Alarm_Delay_Count = tick.count;
    if (tick.action == live::AlarmTick::Action::Stop) {
        Timer8->setEnabled(false);
    } else if (tick.action == live::AlarmTick::Action::Sound) {
        Timer8->setInterval(2000);
        playParameterSound(kAlarm1Slot, g_Alarm1_Sound_File);
    }
}

// The reception watchdog. A link that never delivered while connecting ends the attempt; a
// link lost during the measurement is shown, sounded and reconnected until frames come again.
void LivePanel::Timer9_Timer() {
    const live::WatchdogTick tick = live::watchdogTick(g_Rx_Watchdog, g_Rx_Error_Wait_Sec);
    if (!tick.lost) {
        Timer9->setInterval(500);
        g_Rx_Watchdog = tick.count;
        return;
    }
    g_Rx_Watchdog = tick.count;
    if (trimBlanks(SSCommand2->caption()) == QStringLiteral("接続中")) {
        Rx_Connect_Failed();
        return;
    }
    Reconnect_Display();
    Timer8->setEnabled(false);
    if (trimBlanks(SSCommand2->caption()) == QStringLiteral("開 始")) {
        Reconnect_Count = 0;
        Timer9->setEnabled(false);
    } else if (Label41[0].caption() == kNoValue) {
        Timer9->setInterval(2000);
        playParameterSound(kAlarm2Slot, g_Alarm2_Sound_File);
    }
    g_Rx_Watchdog = g_Rx_Watchdog + 2;
}

// The read-outs show red "---" with the reconnect line and blank in turn; every fifth "---"
// tries the reconnect.
void LivePanel::Reconnect_Display() {
    if (Label34[0].caption() != kNoValue) {
        Label34[0].setForeColor(kRed);
        Label41[0].setForeColor(kRed);
        Label34[0].setCaption(kNoValue);
        Label41[0].setCaption(kNoValue);
        f.Label50[1].setForeColor(kRed);
        f.Label50[1].setCaption(QStringLiteral("<<<　 再接続  >>>"));
        f.Label50[1].setBackStyle(platform::Label::Opaque);
        f.Label50[1].setBorderStyle(platform::Label::FixedSingle);
        for (int i = 2; i <= 4; ++i) {
            f.Label50[i].setBackColor(platform::syscolor::kButtonFace);
        }
        Reconnect_Count = Reconnect_Count + 1;
        if (Reconnect_Count >= kReconnectEvery) {
            Reconnect_Count = 0;
            Label50_Click(1);
        }
        return;
    }
    Label34[0].setCaption(QString());
    Label41[0].setCaption(QString());
    f.Label50[1].setForeColor(platform::syscolor::kButtonFace);
    for (int i = 0; i <= 3; ++i) {
        f.SSPanel5[i].setBackColor(platform::syscolor::kButtonFace);
    }
}

// No frame came while connecting: the operator is told, and the test goes back to its idle
// state. The watchdog stops first so the box it waits on is shown once.
void LivePanel::Rx_Connect_Failed() {
    Timer8->setEnabled(false);
    Timer9->setEnabled(false);
    skipOnFailure([] {
        storemessages::showFourLines(
            QStringLiteral(" 通信"),
            {QStringLiteral("接続できません。"), QString(),
             QStringLiteral("パルスオキシメータ、Bluetoothインジケータの表示を確認後"),
             QStringLiteral("再接続して下さい。")},
            false);
    });
    platform::DoEvents();

    SSPanel16[1].setEnabled(true);
    SSPanel16[2].setEnabled(true);
    SSCommand2->setForeColor(0);
    g_Connecting = 0;
    f.reception().PDQComm2->setRThreshold(0);
    Timer8->setEnabled(false);
    Timer9->setEnabled(false);
    Timer10->setEnabled(false);
    g_Alarm_Delay_Count = 0;
    g_Rx_Watchdog = -50;
    SSCommand2->setCaption(QStringLiteral("開 始"));
    SSCommand2->setForeColor(platform::syscolor::kButtonText);
    g_Countdown_Chimes = 1;
    g_Alarm2_State = 1;
    f.graph().Label19[12].setVisible(false);
    f.Label50[46].setVisible(false);
    f.graph().VSDraw1->setBackColor(platform::syscolor::kWindowBackground);
    f.graph().VSDraw2->setBackColor(platform::syscolor::kWindowBackground);
    Live_Display_Stop();
    if (f.Frame4->visible()) {
        SSPanel16[1].setEnabled(true);
        SSPanel16[2].setEnabled(true);
    }
    g_Rx_Watchdog = 0;
}

// The click guards keep the pulse beep silent for a second after a Borg label or a rest or
// lap press; the Borg label keeps the colour the click gave it.
void LivePanel::Timer14_Timer() {
    skipOnFailure([this] { f.Label70[g_Borg_Label_Clicked].setBackColor(kClickedLabel); });
    Timer14->setEnabled(false);
}

void LivePanel::Timer27_Timer() {
    Timer27->setEnabled(false);
}

}  // namespace live
