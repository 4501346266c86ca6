/*
 * Moves the live panel between idle, connecting, ready and measuring. The caption of SSCommand2 is
 * the state: methods here write it and read it back through device::liveState, so its texts are
 * part of the logic. Live_Connection_Wait pumps events until data is seen and then offers "測定開始";
 * Live_Measure_Start prepares the port, timers and series for the run, and Live_Walk_Start later
 * moves the test on to its walk. Live_Connect_Cancel and Live_Give_Up bring the panel back to "開
 * 始". Progress is shared with the timer handlers through globals, so the order of assignments
 * matters wherever events can run.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_BorgInput.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_form.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "device/LinkGlobals.h"
#include "device/LiveControl.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "settings/ParamLoad.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
using mainwindow::trimBlanks;

namespace {

using platform::colour::kGrey;
using platform::colour::kRed;
constexpr std::uint32_t kDarkRed = 192;
using platform::colour::kLightGrey;
// The wait recognises arriving data solely by comparing this text with the trimmed caption of
// Label19[12], so a change of wording must be made wherever that caption is written too.
const QString kDataSeen = QStringLiteral("Bluetooth_データを確認中");

}  // namespace

namespace live {

// "接続中" with nothing connecting any more: the attempt is dropped and the button is idle.
void LivePanel::Live_Connect_Cancel() {
    g_Base_Spo2 = 0;
    g_Base_Pulse = 0;
    Timer6->setEnabled(false);
    SSCommand2->setForeColor(0);
    // Reception is turned down to a zero threshold before the port is closed, and
    // Live_Measure_Start sets a working threshold again.
    f.reception().PDQComm2->setRThreshold(0);
    // The dropped attempt is done with the port: the next window to open it finds it free.
    platform::closeIfOpen(*f.reception().PDQComm2);
    for (platform::Timer* timer : {Timer8, Timer9, Timer10}) {
        timer->setEnabled(false);
    }
    g_Alarm_Delay_Count = 0;
    g_Rx_Watchdog = 0;
    // This must come before the wait at the end of the method: Live_Connection_Wait reads its
    // state from this caption, and with the button idle it switches Timer8 and Timer9 off instead
    // of arming them for a new attempt.
    SSCommand2->setCaption(QStringLiteral("開 始"));
    SSCommand2->setForeColor(platform::syscolor::kButtonText);
    g_Countdown_Chimes = 1;
    g_Alarm2_State = 1;
    f.graph().Label19[12].setVisible(false);
    f.graph().Label19[15].setVisible(false);
    f.Frame15()->setVisible(false);
    Timer11->setEnabled(false);
    for (platform::VSDraw* draw : {f.VSDraw1(), f.VSDraw2(), f.VSDraw3()}) {
        draw->clear();
    }
    f.Label42()[1].setVisible(false);
    Timer9->setEnabled(false);
    Live_Connection_Wait(QString(), QString());
}

// Waits, letting events run, until the live graph has seen the first data or 20 s have passed.
void LivePanel::Live_Connection_Wait(const QString& openStart, const QString& openEnd) {
    const int seconds = device::openingSeconds(openStart, openEnd);
    Label31->setCaption(QString::number(seconds));
    f.window().setMousePointer(platform::Form::DefaultPointer);
    // Timer20 is a deadline rather than an action: its tick only disables it, and the loop below
    // takes a disabled timer to mean that the 20 s are over. The tick can arrive only because the
    // loop lets events run.
    Timer20->restart(20000);
    // The failure leaves before Timer8 and Timer9 are touched, so the caller has to deal with the
    // attempt. Timer20 is already running by then and just switches itself off later.
    if (device::openingTooSlow(seconds)) {
        throw device::LiveFailure(device::kFailureSlowOpening);
    }
    // The caption is read afresh at each call, because a handler run by DoEvents may have changed
    // it since the last look.
    const auto idle = [this] {
        return device::liveState(SSCommand2->caption()) == device::LiveState::Idle;
    };
    if (!idle()) {
        g_Alarm_Delay_Count = -30;
        Timer8->setEnabled(true);
        g_Rx_Watchdog = -50;
        Reconnect_Count = 0;
        Timer9->setEnabled(true);
    } else {
        g_Alarm_Delay_Count = -20;
        Timer8->setEnabled(false);
        g_Rx_Watchdog = -30;
        Timer9->setEnabled(false);
    }
    // Each pass runs pending events, then looks at the results. When data is seen the button is
    // captioned first, so the same pass can already find the state MeasureReady and leave. The
    // other ways out are the expired deadline and a button that went back to idle while events
    // ran.
    for (;;) {
        platform::DoEvents();
        const bool dataSeen = trimBlanks(f.graph().Label19[12].caption()) == kDataSeen;
        if (dataSeen) {
            g_Base_Spo2 = 0;
            g_Base_Pulse = 0;
            SSCommand2->setCaption(QStringLiteral("測定開始"));
            SSCommand2->setForeColor(kRed);
        }
        if (!Timer20->enabled()) {
            break;
        }
        if (idle()) {
            // The attempt was dropped during DoEvents, so the timers armed before the loop are
            // stopped again here.
            g_Alarm_Delay_Count = -10;
            Timer8->setEnabled(false);
            g_Rx_Watchdog = -20;
            Timer9->setEnabled(false);
            break;
        }
        if (device::liveState(SSCommand2->caption()) == device::LiveState::MeasureReady &&
            dataSeen) {
            break;
        }
    }
    // Every way out of the loop comes through here, the time-out included. Nothing is returned, so
    // a caller learns the outcome from the button's caption.
    f.VSDraw7()[3].setVisible(true);
    f.VSDraw7()[4].setVisible(true);
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// "測定開始": the walk test or the continuous measurement begins on the data now arriving.
void LivePanel::Live_Measure_Start() {
    const QString link = f.Label50()[1].caption();
    if (link == QStringLiteral("<<<   接続中  >>>") ||
        link == QStringLiteral("<<<　 再接続  >>>")) {
        platform::Beep();
        MS_form& box = Forms::MS_form();
        box.setCaption(QStringLiteral("選 択"));
        box.Ms_bun->setCaption(QStringLiteral("歩行テストを [ 終 了 ] します。"));
        box.キャンセル->setVisible(true);
        box.はい->setVisible(true);
        box.中止->setEnabled(false);
        box.showForm(true);
        // The result is read straight after showForm, which therefore must not return before the
        // operator has answered. A result of 0 leaves the test as it was, 1 ends it through
        // Live_Give_Up, which unloads the box itself, and other values go on to the start below.
        if (g_Ms_Result == 0) {
            Forms::MS_form().unload();
            return;
        }
        if (g_Ms_Result == 1) {
            Live_Give_Up();
            return;
        }
    }

    g_Rest_Marker_Count = 0;
    g_Lap_Count = 0;
    f.Label50()[46].setVisible(false);
    f.Label50()[46].setForeColor(kDarkRed);
    f.Label50()[46].setAlignment(platform::Label::AlignCenter);
    f.SSCommand6()[0].setEnabled(true);
    g_Recovery_Done_Time.clear();
    // Live_Connect_Cancel and Live_Give_Up hide this label, so a hidden one means that no
    // connection is on display. The press is refused before the port, the timers or the button's
    // caption are changed.
    if (!f.graph().Label19[12].visible()) {
        platform::Beep();
        return;
    }
    SSPanel16[0].setEnabled(true);
    SSPanel16[1].setEnabled(false);
    f.VSDraw7()[3].clear();
    f.VSDraw7()[4].clear();
    f.graph().Label35[0].setVisible(true);
    f.graph().Label35[1].setVisible(true);
    Timer6->setEnabled(false);
    SSCommand2->setForeColor(0);
    platform::DoEvents();
    // Set a second time because handlers that ran in DoEvents may have recoloured the button.
    SSCommand2->setForeColor(0);
    f.reception().Rx_Input_Clear();
    f.reception().PDQComm2->setRThreshold(g_Rx_Threshold);
    g_Alarm_Delay_Count = -20;
    Timer8->setEnabled(true);
    g_Rx_Watchdog = -40;
    Reconnect_Count = 0;
    Timer9->setEnabled(true);
    // Cleared for both kinds of run. The walk test fills the flags again through
    // Borg_Input_Ichi_SET further down, while mode 2 returns before that.
    g_Borg_Prompt_Minutes.fill(0);
    Module1::Settings_File_Get();

    // Mode 2 needs only the display and the reception set up above. It returns before the planned
    // length, the series allocation, the Borg boxes and the step clock, which belong to the walk
    // test.
    if (g_Run_Mode == 2) {
        for (platform::VSDraw* draw : {VSDraw4, f.VSDraw1(), f.VSDraw2(), f.VSDraw3()}) {
            draw->setBackColor(platform::syscolor::kWindowBackground);
        }
        SSCommand2->setCaption(QStringLiteral("測定中"));
        g_Run_Mode = 2;
        f.VSDraw1()->setEnabled(false);
        f.VSDraw2()->setEnabled(false);
        f.graph().Label35[0].setVisible(false);
        f.graph().Label35[1].setVisible(false);
        f.VSDraw7()[3].setVisible(false);
        f.VSDraw7()[4].setVisible(false);
        Label70[10].setEnabled(false);
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }

    SSCommand2->setCaption(QStringLiteral("測定中"));
    Live_Borg_Boxes_Unrated();
    Borg_Input_Ichi_SET();
    Module1::Borg_Input_Enable();
    g_Live_Elapsed_Sec = 0;
    g_Step_Elapsed_Sec = 0;
    f.VSDraw1()->setEnabled(false);
    f.VSDraw2()->setEnabled(false);
    f.Label65()[0].setEnabled(false);
    f.Command9()[0].setEnabled(false);
    const QString head = QStringLiteral("〔  ");
    const QString tail = QStringLiteral(" 分  〕");
    f.Label15()[0].setCaption(head + trimBlanks(g_Pre_Rest_Minutes) + tail);
    f.Label15()[1].setCaption(head + trimBlanks(g_Walk_Minutes) + tail);
    f.Label15()[3].setCaption(head + trimBlanks(g_Post_Rest_Minutes) + tail);
    // Mode 3 is the one Live_Walk_Start sets once the walk is under way, and it is kept if already
    // chosen. Otherwise a nonzero g_Walk_Wait_At_Start gives 1 and zero gives 3. The choice stays
    // in a local until Range_Rest has run, so g_Run_Mode still holds the earlier mode during that
    // call.
    int mode = g_Run_Mode;
    if (mode != 3) {
        mode = g_Walk_Wait_At_Start != 0 ? 1 : 3;
    }
    g_Test_Samples = device::plannedSamples(g_Pre_Rest_Minutes, g_Walk_Minutes, g_Post_Rest_Minutes,
                                            g_Sample_Interval);
    // The three series get the same length, so one index serves them all, with 3601 entries beyond
    // the plan: 600 planned samples give 4201 entries, indexes 0 to 4200.
    g_Sample_Spo2.assign(g_Test_Samples + 3601, 0);
    g_Sample_Pulse.assign(g_Test_Samples + 3601, 0);
    g_Sample_Time.assign(g_Test_Samples + 3601, QString());
    Range_Rest();
    g_Run_Mode = mode;
    f.graph().Label19[12].setVisible(true);

    if (g_Rest_Timing_Off != 0) {
        SSCommand30[0].setEnabled(false);
    } else {
        f.Frame1()[7].setEnabled(true);
    }
    SSCommand30[1].setEnabled(false);
    f.Frame1()[8].setEnabled(g_Lap_Timing_Off == 0);
    Label26[0].setEnabled(g_Lap_Timing_Off == 0);
    g_Live_Clock_Start = platform::clock().secondsOfDay();
    Timer11->setEnabled(true);
    // Input is cleared a second time because data may have arrived while the settings were read
    // and the series allocated. The partly received record goes as well, so sample 0 starts on
    // fresh data.
    f.reception().Rx_Input_Clear();
    g_Rx_Record.clear();
    f.reception().PDQComm2->setRThreshold(3);
    g_Live_Sample_No = 0;
    VSDraw4->setBackColor(platform::syscolor::kWindowBackground);
    VSDraw4->setBorderStyle(1);
    for (platform::VSDraw* draw : {f.VSDraw1(), f.VSDraw2(), f.VSDraw3()}) {
        draw->setBackColor(platform::syscolor::kWindowBackground);
    }
    f.graph().Label19[12].setBackColor(kLightGrey);
    f.window().setMousePointer(platform::Form::DefaultPointer);
    Blu_Make_Graph();
    Blu_Borg_Show1();
    g_Live_Display_Start.clear();
    f.Label50()[8].setCaption(QStringLiteral("経過時間：00:00:00"));
}

// The operator gives the test up while the link is being made again: nothing is kept.
void LivePanel::Live_Give_Up() {
    g_Window_Samples = 0;
    // The link may be down while it is being made again, so the port is closed only if it is open.
    if (f.reception().PDQComm2->portOpen()) {
        f.reception().PDQComm2->setPortOpen(false);
    }
    f.Frame1()[9].setVisible(false);
    Timer11->setEnabled(false);
    SSPanel16[1].setEnabled(true);
    SSPanel16[2].setEnabled(true);
    SSPanel16[0].setEnabled(false);
    f.Frame1()[1].setVisible(false);
    f.Frame9()[5].setVisible(false);
    for (platform::VSDraw* draw : {f.VSDraw1(), f.VSDraw2(), f.VSDraw3(), VSDraw4}) {
        draw->setBackColor(platform::syscolor::kWindowBackground);
        draw->clear();
    }
    f.Label50()[46].setCaption(QString());
    f.Label50()[46].setVisible(false);
    Forms::MS_form().unload();
    f.reception().PDQComm2->setRThreshold(0);
    for (platform::Timer* timer : {Timer8, Timer9, Timer10, Timer13}) {
        timer->setEnabled(false);
    }
    SSCommand30[0].setForeColor(0);
    SSCommand30[0].setCaption(QStringLiteral("休 憩"));
    SSCommand30[0].setEnabled(false);
    Timer15->setEnabled(false);
    Timer16->setEnabled(false);
    SSCommand30[1].setForeColor(0);
    SSCommand30[1].setCaption(QStringLiteral("スタート"));
    SSCommand30[1].setEnabled(false);
    // Returns the state to idle, which also lets a Live_Connection_Wait loop that is still pumping
    // events come to its end.
    SSCommand2->setCaption(QStringLiteral("開 始"));
    SSCommand2->setForeColor(platform::syscolor::kButtonText);
    g_Countdown_Chimes = 1;
    Timer6->setEnabled(false);
    SSCommand2->setForeColor(0);
    g_Alarm2_State = 1;
    f.graph().Label19[12].setVisible(false);
    f.graph().Label19[15].setVisible(false);
    f.Label42()[1].setVisible(false);
    Live_Borg_Boxes_Reset();
    f.Frame15()->setVisible(false);
    // A failure while clearing the result labels must not keep the remaining steps, such as the
    // header reset, from running.
    shell::skipOnFailure(Module1::Result_Labels_Clear);
    Timer11->setEnabled(false);
    f.Label42()[1].setVisible(false);
    Live_End_Header_Reset();
}

// "歩行開始": the walk begins at the end of the pre-walk rest.
void LivePanel::Live_Walk_Start() {
    g_Recovery_Done_Time.clear();
    // The elapsed time is set to the first second after the planned rest, however long the rest
    // really lasted. With steps of 1 minute and 3 rest steps this gives 1 * 60 * 3 + 1 = 181.
    g_Live_Elapsed_Sec = g_Pre_Rest_Step * 60 * g_Pre_Rest_Steps + 1;
    g_Live_Clock_Start = platform::clock().secondsOfDay();
    Timer3->setEnabled(false);
    // Undoes what the count-down left behind: the hold on the chimes, the panel, the repeating
    // wait prompt of Timer17 and the chimes of Timer10. Timer7, the pulse beep, is started again
    // because each chime switches it off.
    Prompt_Shown = 0;
    f.Frame1()[9].setVisible(false);
    Timer17->setEnabled(false);
    Timer10->setEnabled(false);
    Timer7->setEnabled(true);
    g_Run_Mode = 3;
    // The index is checked against the series first; outside it the time stays empty instead of
    // reading past the end.
    const QString first = g_Window_First >= 0 && g_Window_First < int(g_Sample_Time.size())
                              ? trimBlanks(g_Sample_Time[g_Window_First])
                              : QString();
    // The walk start is the time of the first sample in the window plus the offset: a first sample
    // at 10:00:00 and an offset of three minutes give 10:03:00.
    g_Walk_Start_Clock = platform::dora::Num2Time(platform::dora::Time2Num(first) +
                                                  platform::dora::Time2Num(g_Walk_Start_Offset));
    SSCommand2->setForeColor(0);
    SSCommand2->setCaption(QStringLiteral("測定中"));
    // Only the value 1 goes on to set up the rest button and the Borg prompt again. Each way out
    // sets the flag to 0, so it acts for one start only.
    if (g_Walk_Restarted != 1) {
        g_Walk_Restarted = 0;
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    if (g_Rest_Timing_Off != 0) {
        SSCommand30[0].setEnabled(false);
    } else {
        f.Frame1()[7].setEnabled(true);
        SSCommand30[0].setEnabled(true);
    }
    // Modes 0 and 2 count as asking for a rating. If neither the chest nor the legs are asked, the
    // prompt set-up below is skipped.
    const auto borgOn = [](int mode) { return mode == 0 || mode == 2; };
    if (!borgOn(g_Borg_Chest_Mode) && !borgOn(g_Borg_Legs_Mode)) {
        g_Walk_Restarted = 0;
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    Label71[1].setCaption(QString::number(g_Walk_Step * 60) + QStringLiteral(" 秒"));
    g_Step_Elapsed_Sec = 0;
    g_Live_Clock_Start = platform::clock().secondsOfDay();
    f.testData().Frame49()[1].setEnabled(true);
    g_Borg_Input_Pos = g_Pre_Rest_Steps;
    // The flag's index equals the number of rest steps, so after 3 rest steps entry 3 decides
    // whether a rating is due. An index outside the container makes at() throw.
    const bool due = g_Borg_Prompt_Minutes.at(g_Pre_Rest_Steps) == 1;
    for (int i = 0; i <= 23; ++i) {
        // Label 10, the "★", is handled apart: it is disabled below when no rating is due and
        // otherwise left as it is. Label 11 is not changed here.
        if (i == 10 || i == 11) {
            continue;
        }
        Label70[i].setEnabled(due);
        if (due) {
            Label70[i].setBackColor(platform::syscolor::kWindowBackground);
        }
    }
    // The blinking has to stop before the fixed grey caption is written, or the next tick of
    // Timer12 could replace it.
    Timer12->setEnabled(due);
    if (!due) {
        Label70[10].setEnabled(false);
        f.Label50()[9].setCaption(QStringLiteral("修正ボルグ スケール"));
        f.Label50()[9].setForeColor(kGrey);
    }
    g_Walk_Restarted = 0;
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// Every Borg box back to its empty value "0", the legs' as the chest's: an unrated minute must
// never be stored as a rating of 2.
void LivePanel::Live_Borg_Boxes_Reset() {
    for (int i = 0; i < mainwindow::kBorgSlots; ++i) {
        f.testData().Text10()[i].setText(QStringLiteral("0"));
        // The number is taken back from the box just written, so the stored value and the
        // displayed text agree.
        g_Borg_Chest_Values[i] = trimBlanks(f.testData().Text10()[i].text()).toDouble();
        f.testData().Text14()[i].setText(QStringLiteral("0"));
        g_Borg_Leg_Values[i] = trimBlanks(f.testData().Text14()[i].text()).toDouble();
    }
}

// A walk test begins with no rating: a minute stays empty until the patient rates it, so a
// minute without one takes no part in the Borg results, in the test as in its saved files.
void LivePanel::Live_Borg_Boxes_Unrated() {
    for (int i = 0; i < mainwindow::kBorgSlots; ++i) {
        f.testData().Text10()[i].setText(QString());
        f.testData().Text14()[i].setText(QString());
        // The number arrays hold 0 here just as after Live_Borg_Boxes_Reset, so they cannot tell
        // an unrated minute from a rating of 0. Only the empty text makes that difference.
        g_Borg_Chest_Values[i] = 0;
        g_Borg_Leg_Values[i] = 0;
    }
}

}  // namespace live
