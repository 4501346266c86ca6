#include <QScopeGuard>

#include "analysis/AnalysisGlobals.h"
#include "common/FieldNumbers.h"
#include "common/LiveGlobals.h"
#include "common/MenuItems.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "device/LapRestMarks.h"
#include "device/LinkGlobals.h"
#include "device/LiveControl.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "settings/Form10.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
using mainwindow::trimBlanks;

namespace {

constexpr std::uint32_t kStatusColour = 192;
constexpr std::uint32_t kLightGreen = 0xC0FFC0;
using platform::colour::kGrey;
using platform::colour::kLightGrey;

// The status line over the graphs takes the place of their headers.
void statusShow(live::LiveFrame& form, const QString& caption) {
    form.Label50()[46].setForeColor(kStatusColour);
    form.Label50()[46].setCaption(caption);
    form.Label50()[46].setVisible(true);
    form.graph().SSPanel13->setVisible(false);
    form.graph().SSPanel14->setVisible(false);
}

}  // namespace

namespace live {

// Run at the end of every receive event: once the planned samples are in, the test runs on
// (automatic stop OFF, or until both recoveries are found) or ends and saves by itself.
void LivePanel::Live_Auto_End_Check() {
    // A test the time limit has just ended from inside this event is not taken up again.
    if (Live_End_Running == 1 ||
        device::liveState(SSCommand2->caption()) == device::LiveState::Idle) {
        return;
    }
    device::AutoEndState state;
    state.elapsedSamples = g_Walk_Stop_Skip + g_Live_Sample_No - g_Window_First;
    state.testSamples = g_Test_Samples;
    state.liveEnded = g_Live_Ended;
    state.autoStopOff = g_Auto_Stop_Off;
    state.stopAfterRecovery = g_Stop_After_Recovery;
    state.runMode = g_Run_Mode;
    state.spo2RecoveryIndex = g_Spo2_Recovery_Index;
    state.pulseRecoveryIndex = g_Pulse_Recovery_Index;
    state.recoveryDoneTime = g_Recovery_Done_Time;
    state.nowSeconds = platform::clock().secondsOfDay();
    const device::AutoEndStep step = device::autoEndStep(state, platform::clockText());

    if (step.runOn) {
        if (step.autoStopOff) {
            statusShow(f, step.statusCaption);
        }
        if (g_Window_First != 0) {
            g_Window_First_Kept = g_Window_First;
        }
        if (step.autoStopOff) {
            SSCommand2->setCaption(QStringLiteral("終 了"));
            SSCommand2->setForeColor(0);
            Timer6->setEnabled(true);
        } else {
            statusShow(f, step.statusCaption);
        }
        g_Run_Mode = 4;
        g_After_Test_Phase = 1;
        g_Test_Samples += 2;
        if (!step.recoveryDoneTime.isEmpty()) {
            g_Recovery_Done_Time = step.recoveryDoneTime;
        }
    }
    if (!step.reachedEnd) {
        return;
    }
    g_After_Test_Phase = 0;
    if (!step.endSequence) {
        return;
    }
    statusShow(f, QStringLiteral("*****　 測定終了 待機中 　*****"));
    f.graph().Label19[12].setBackColor(kLightGreen);
    f.graph().Label19[12].setCaption(device::endWaitCaption(g_Live_Sample_No - g_Window_First));
    if (!device::endSecondReached(f.Label50()[10].caption())) {
        return;
    }
    Live_End_Running = 1;
    const auto ended = qScopeGuard([this] { Live_End_Running = 0; });
    Live_Auto_End_Run();
}

// The automatic end's save: the remainder, the closing chimes, the last Borg entry, then the
// save and back to the launcher. Receive events and clicks that come during its waits start
// no second end.
void LivePanel::Live_Auto_End_Run() {
    // From here the frames wait in the port until the end is done: the link is not watched, as
    // a question the program asks is no silent oximeter.
    g_Rx_Watchdog = -20;
    Timer9->setEnabled(false);
    Live_Auto_Remainder();
    statusShow(f, QStringLiteral("***** 　測定終了 保存中 　*****"));
    f.graph().Label19[12].setBackColor(kLightGrey);
    f.graph().Label19[12].setCaption(QString());

    g_Countdown_Chimes = 5;
    Timer10->setEnabled(true);
    const int chimesFrom = platform::clock().secondsOfDay();
    // Counted across midnight too, so that the wait always ends.
    platform::forms::waitWhile([chimesFrom] {
        return (platform::clock().secondsOfDay() - chimesFrom + 86400) % 86400 <= 5;
    });
    Timer10->setEnabled(false);
    const auto borgOn = [](int mode) { return mode == 0 || mode == 2; };
    if (borgOn(g_Borg_Chest_Mode) || borgOn(g_Borg_Legs_Mode)) {
        platform::forms::waitWhile([this] { return Timer12->enabled(); });
    }

    Timer12->setEnabled(false);
    Timer26->setEnabled(false);
    f.testData().Frame49()[1].setEnabled(false);
    f.Label50()[9].setCaption(QStringLiteral("修正ボルグ スケール"));
    f.Label50()[9].setForeColor(kGrey);
    f.reception().PDQComm2->setRThreshold(0);
    // The measurement is over: the port is free for the next start or the download.
    platform::closeIfOpen(*f.reception().PDQComm2);
    for (platform::Timer* timer : {Timer7, Timer8, Timer9, Timer10}) {
        timer->setEnabled(false);
    }
    SSCommand2->setCaption(QStringLiteral("開 始"));
    SSCommand2->setForeColor(platform::syscolor::kButtonText);
    g_Alarm2_State = 1;
    f.graph().Label19[12].setVisible(false);
    f.Label42()[1].setVisible(false);
    if (trimBlanks(f.SSCommand11()->caption()) == QStringLiteral("作 成") &&
        g_Past_Test_State == 0) {
        f.graph().SSCommand4->setEnabled(true);
    }
    f.Frame15()->setVisible(false);
    Timer11->setEnabled(false);
    f.Label50()[46].setVisible(false);
    if (!Live_Auto_Save()) {
        Live_Unsaved_Kept();
        return;
    }
    platform::DoEvents();
    for (platform::VSDraw* draw : {f.VSDraw1(), f.VSDraw2(), f.VSDraw3()}) {
        draw->clear();
    }
    f.SSPanel2_Click(mainwindow::kMenuLiveMainMenu);
}

// The distance remainder of an automatic end, asked when laps are timed.
void LivePanel::Live_Auto_Remainder() {
    f.Frame1()[9].setVisible(false);
    g_Walk_Remainder.clear();
    if (g_Lap_Timing_Off != 0) {
        return;
    }
    // A remainder that cannot be asked stays empty; the test is saved all the same.
    shell::skipOnFailure([this] {
        const double lapLength =
            mainwindow::readNumber(trimBlanks(Forms::Form10().Combo1[0].text())).value_or(0);
        const int laps =
            device::completedLaps(g_Lap_Count, g_Test_Lap_Form_Word,
                                  SSCommand30[1].caption() != QStringLiteral("スタート"));
        platform::Beep();
        Live_Remainder_Ask(laps, mainwindow::decimalText(lapLength * laps), 50);
    });
}

// The save of an automatic end and its message; false when the files were not written.
bool LivePanel::Live_Auto_Save() {
    g_Run_Mode = g_Run_Mode == 2 ? 2 : 4;
    const bool saved = Blu_Data_PUT();
    f.SSCommand6()[0].setEnabled(false);
    platform::Beep();
    QString caption = QStringLiteral(" 歩行テストグラフ");
    QString text = QStringLiteral("歩行テストグラフ作成 完了。 　測定を終了しました。 ");
    if (g_Run_Mode == 2) {
        caption = QStringLiteral(" 連続測定");
        QString hours;
        shell::skipOnFailure(
            [&hours] { hours = Forms::Form10().Option105[g_Continuous_Hours].caption(); });
        text = device::continuousEndText(hours);
    }
    Live_Saved_Notice(saved, caption, text);
    return saved;
}

}  // namespace live
