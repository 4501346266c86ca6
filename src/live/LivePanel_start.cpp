/*
 * Takes the live test from a click on its one button to an open port and the wait for the
 * connection, and puts the screen back when a step fails. The click picks its step from the
 * button's caption, so changing that caption changes what the next click does. A start checks the
 * patient name, resets the adapter, clears the last test, sizes the sample buffers and then opens
 * the port; the order counts, since later steps read globals that earlier ones set. g_Connecting
 * keeps a second click out meanwhile. A step that throws is brought to Live_Failure by the click
 * handler.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/PhaseWindows.h"
#include "common/LiveGlobals.h"
#include "common/LivePlot.h"
#include "common/MS_Form3.h"
#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "device/LiveControl.h"
#include "device/LiveReception.h"
#include "device/Module1_ComPort.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/Module2_GraphPanel.h"
#include "live/Form7.h"
#include "live/LiveExtremes.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "settings/ParamLoad.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
using mainwindow::trimBlanks;

namespace {

using platform::colour::kRed;
constexpr std::uint32_t kHover = 14737632;
using platform::colour::kGrey;
using platform::colour::kWhite;
// The Borg marks in Label70 start each test in this colour; kLegs replaces it when the chest mode
// is 1 and the legs mode is 0 or 2.
constexpr std::uint32_t kChest = 128;
constexpr std::uint32_t kLegs = 0xC00000;

using platform::closeIfOpen;

// A window that is not loaded has no open port; touching it would load it.
void closeOtherWindowsPorts() {
    if (Forms::Form12_Loaded()) {
        closeIfOpen(*Forms::Form12().PDQComm1);
    }
    if (Forms::Form20_Loaded()) {
        closeIfOpen(*Forms::Form20().PDQComm1);
    }
}

// The number the failure path reports for a failing step.
int failureNumber(const std::exception& error) {
    if (const auto* comm = dynamic_cast<const platform::CommError*>(&error)) {
        return comm->number();
    }
    if (const auto* live = dynamic_cast<const device::LiveFailure*>(&error)) {
        return live->number();
    }
    // Failures without a number of their own get one here: 9 for an index outside a checked
    // container, 5 for everything else.
    return dynamic_cast<const std::out_of_range*>(&error) != nullptr ? 9 : 5;
}

// Only the minutes are trimmed; the blanks inside head and tail are part of the layout. Minutes of
// " 6 " between "歩行中( " and " 分)" give "歩行中( 6 分)".
QString minutesCaption(const QString& head, const QString& minutes, const QString& tail) {
    return head + trimBlanks(minutes) + tail;
}

}  // namespace

namespace live {

// To be called once for a panel: each further call would add the same connections again, and one
// click would then run SSCommand2_Click twice.
void LivePanel::connectLiveControl() {
    connect(SSCommand2, &platform::SSCommand::Click, this, &LivePanel::SSCommand2_Click);
    connect(SSCommand2, &platform::SSCommand::MouseEnter, this, &LivePanel::SSCommand2_MouseEnter);
    connect(SSCommand2, &platform::SSCommand::MouseLeave, this, &LivePanel::SSCommand2_MouseLeave);
    layoutLiveControl();
}

// The Borg step caption; the live panel's layout places it beside the minute bar.
void LivePanel::layoutLiveControl() {
    Label71[1].setAlignment(platform::Label::AlignRight);
    // This text stands until Live_Panel_Show writes the real step length over it.
    Label71[1].setCaption(QStringLiteral("60 秒"));
}

void LivePanel::SSCommand2_MouseEnter() {
    SSCommand2->setBackColor(kHover);
}

void LivePanel::SSCommand2_MouseLeave() {
    SSCommand2->setBackColor(platform::syscolor::kButtonFace);
}

// The live test's one button: its caption is the state, and every failing step of any state
// ends in the one failure path.
void LivePanel::SSCommand2_Click() {
    // With Frame4 hidden, the click is taken only when g_BT_Adapter_Off is not 0. Both refusals
    // return before the pointer or any test state is touched.
    if (!f.Frame4()->visible() && g_BT_Adapter_Off == 0) {
        platform::Beep();
        return;
    }
    // The adapter reset waits for a timer with events running, so a second click can arrive in the
    // middle of a start. Without this check it would begin another start inside the first.
    if (g_Connecting == 1) {
        platform::Beep();
        return;
    }
    Text4->setVisible(false);
    f.window().setMousePointer(platform::Form::Hourglass);
    // Failures are caught here and not in the steps, so a step may throw from any depth. The
    // pointer is put back after the catch and thus on both ways out.
    try {
        f.Label50()[1].setBackStyle(0);
        f.Label50()[1].setBorderStyle(0);
        f.SSFrame4()->setEnabled(true);
        g_Link_Active[1] = 1;
        switch (device::liveState(SSCommand2->caption())) {
            case device::LiveState::Idle:
                Live_Start_Sequence();
                break;
            case device::LiveState::Connecting:
                Live_Connect_Cancel();
                break;
            case device::LiveState::MeasureReady:
                Live_Measure_Start();
                break;
            case device::LiveState::WalkReady:
                Live_Walk_Start();
                break;
            case device::LiveState::Measuring:
            case device::LiveState::Over:
                Live_End();
                break;
            // A caption that stands for none of the known states goes on to the connection wait;
            // no port was opened by this click, so both opening times are empty.
            case device::LiveState::Other:
                Live_Connection_Wait(QString(), QString());
                break;
        }
    } catch (const std::exception& error) {
        Live_Failure(failureNumber(error));
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

void LivePanel::Live_Start_Sequence() {
    g_Walk_Stop_Skip = 0;
    g_Live_Display_Start.clear();
    SSCommand30[0].setForeColor(0);
    SSCommand30[1].setForeColor(0);
    g_Recovery_Done_Time.clear();
    f.graph().Label19[12].setCaption(QString());

    // The name check comes before g_Connecting is set and before any port is touched, so this
    // return has nothing to undo and the button keeps its caption for the next try.
    if (trimBlanks(f.testData().Text2()[1].text()).isEmpty()) {
        platform::Beep();
        f.window().setMousePointer(platform::Form::DefaultPointer);
        MS_Form3& box = Forms::MS_Form3();
        box.setCaption(QStringLiteral("患者名 選択"));
        box.Ms_bun->setCaption(QStringLiteral("[　 名前 を 選択して下さい。  ]  "));
        box.はい->setCaption(QStringLiteral("OK"));
        box.はい->setVisible(true);
        platform::Beep();
        box.showForm(true);
        platform::DoEvents();
        return;
    }

    // From here until the start has failed, or a later step clears the flag, further clicks only
    // beep. Each early way out that leaves the button ready must therefore set it back to 0.
    g_Connecting = 1;
    closeOtherWindowsPorts();
    closeIfOpen(*f.reception().PDQComm2);
    if (!Live_Adapter_Reset()) {
        // The adapter's port failed and Form20 has said so: the start ends here, and the
        // button stays ready for the next try.
        Timer6->setEnabled(false);
        SSCommand2->setForeColor(0);
        // A 1 left here would make the next Live_Adapter_Reset return false after its first wait,
        // even if the port had come back.
        g_BT_Port_Error = 0;
        g_Connecting = 0;
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    // These four run in a fixed order: Live_Start_Panels sets g_Sample_Interval, Live_Start_Screen
    // works out g_Test_Samples from it, and Live_Start_Buffers extends that count and sizes the
    // arrays by it.
    Live_Start_Reset();
    Live_Start_Panels();
    Live_Start_Screen();
    Live_Start_Buffers();
    if (device::liveState(SSCommand2->caption()) == device::LiveState::Connecting) {
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    // The caption changes before the port is opened, so the screen shows the attempt while it
    // runs; if the opening throws, Live_Failure writes 開 始 again.
    SSCommand2->setCaption(QStringLiteral("接続中"));
    SSCommand2->setForeColor(kRed);

    QString openStart;
    QString openEnd;
    Live_Port_Open(openStart, openEnd);
    Label30[4].setCaption(platform::clock().today().toString(QStringLiteral("yyyy/MM/dd")));
    Label30[5].setCaption(platform::clock().today().toString(QStringLiteral("yyyy/MM/dd")));
    Label34[0].setCaption(QString());
    Label41[0].setCaption(QString());
    // Live_Panel_Show is a toggle. It shows the monitor here because Live_Start_Panels has hidden
    // Frame15 before.
    Live_Panel_Show();
    g_Rest_Marker_Start.fill(0);
    g_Rest_Marker_End.fill(0);
    Live_Connection_Wait(openStart, openEnd);
}

// The serial adapter drops any old link: Form20 sends its break-off commands on the port, each
// wait lets the adapter answer unheard. False when Form20 could not open the port.
bool LivePanel::Live_Adapter_Reset() {
    Form20& adapter = Forms::Form20();
    // The wait lasts until Timer31 is no longer enabled, and g_BT_Wait is 1 for just that time.
    // Timer31 can only run out if events are handled meanwhile, so other handlers may run too.
    const auto wait = [&adapter] {
        adapter.Timer31->restart(1000);
        g_BT_Wait = 1;
        platform::forms::waitWhile([&adapter] { return adapter.Timer31->enabled(); });
        g_BT_Wait = 0;
    };
    // Timer25 is due after 100 and the wait lasts 1000, so the first step fires inside the wait
    // and its port is closed only afterwards. Timer20 below follows the same pattern.
    adapter.Timer25->restart(100);
    wait();
    closeOtherWindowsPorts();
    // Form20 has told the operator that the port is missing; the second step would tell again.
    if (g_BT_Port_Error == 1) {
        return false;
    }
    platform::DoEvents();
    adapter.Timer20->restart(100);
    wait();
    closeOtherWindowsPorts();
    // The error flag is left as it is; the caller reads the false result and clears the flag.
    return g_BT_Port_Error != 1;
}

// Drops what the last test left in the globals and read-outs. It runs only after the adapter reset
// has succeeded, so a missing port leaves the shown test as it was up to that point.
void LivePanel::Live_Start_Reset() {
    Forms::Form7().Text1->setText(QString());
    g_Walk_Start_Clock.clear();
    Module1::Result_Labels_Clear();
    Module2::Graph_Panel_Clear();
    Live_Readouts_Reset();
    g_Window_First_Kept = 0;
    g_Window_First = 0;
    Borg_Input_Ichi_SET();
    SSPanel16[1].setEnabled(false);
    Check_Good_Count = 0;
    Timer17->setEnabled(false);
    g_Standby_Blink_Count = 0;
    g_Live_Running = 0;
    // Live_Failure enables SSCommand4 again only while this is 0.
    g_Past_Test_State = 0;
    g_Rest_Marker_Count = 0;
    g_Comment_Time.fill(0);
    g_Rest_Marker_Start.fill(0);
    g_Rest_Marker_End.fill(0);
    g_Break_Start_Pos.fill(0);
    g_Break_End_Pos.fill(0);
}

void LivePanel::Live_Start_Panels() {
    f.Frame1()[7].setCaption(QStringLiteral("休憩マーカー ［ ") + QStringLiteral("0") +
                             QStringLiteral(" ］"));
    f.Frame1()[9].setVisible(false);
    f.SSTab3()->setTab(0);
    g_Band_Rest_Start = 0;
    g_Band_Walk_Start = 0;
    g_Band_Walk_End = 0;
    g_Band_Rest_End = 0;
    f.Frame23()[8].setEnabled(false);
    // Labels 2 to 4 are shown for a reception mode of 0 and hidden for any other mode of the
    // chosen device slot.
    const bool makerForm = g_Dev_Rx_Mode.at(g_Dev_Slot) != 0;
    for (const int i : {2, 3, 4}) {
        f.Label50()[i].setVisible(!makerForm);
    }

    // The loops over the Borg marks leave out 10 and 11. Label 10 is handled by itself below, and
    // it is the one Timer11_Timer clicks to bring up the prompt.
    for (int i = 0; i <= 23; ++i) {
        if (i != 10 && i != 11) {
            Label70[i].setForeColor(kChest);
        }
    }
    f.graph().Label35[0].setVisible(false);
    f.graph().Label35[1].setVisible(false);
    // With both modes 1 the test asks for no Borg value, so the marks and their frame are
    // disabled; Timer11_Timer skips its Borg work under the same condition. If just the chest mode
    // is 1, the marks take the legs colour. Every other pairing keeps the chest colour set above.
    if (g_Borg_Chest_Mode == 1 && g_Borg_Legs_Mode == 1) {
        for (int i = 0; i <= 23; ++i) {
            if (i != 10 && i != 11) {
                Label70[i].setBackColor(platform::syscolor::kButtonFace);
                Label70[i].setEnabled(false);
            }
        }
        Label70[10].setEnabled(false);
        f.testData().Frame49()[1].setEnabled(false);
    } else if (g_Borg_Chest_Mode == 1 && (g_Borg_Legs_Mode == 0 || g_Borg_Legs_Mode == 2)) {
        for (int i = 0; i <= 23; ++i) {
            if (i != 10 && i != 11) {
                Label70[i].setForeColor(kLegs);
            }
        }
    }
    f.Label50()[9].setCaption(QStringLiteral("修正ボルグ スケール"));
    f.Label50()[9].setForeColor(kGrey);

    Timer6->setEnabled(true);
    SSCommand2->setForeColor(0);
    f.Label50()[45].setVisible(false);
    VSDraw4->setBackColor(platform::syscolor::kWindowBackground);
    VSDraw4->setBorderStyle(1);
    VSDraw4->clear();
    for (platform::VSDraw* draw : {f.VSDraw1(), f.VSDraw2()}) {
        draw->setBackColor(platform::syscolor::kWindowBackground);
        draw->clear();
    }
    // Must be hidden at this point, or the toggle in Live_Panel_Show would close the monitor
    // instead of opening it.
    f.Frame15()->setVisible(false);
    // Taken over once per start: the sample counts of the next two steps are calculated from this
    // copy.
    g_Sample_Interval = g_Comm_Interval_Sec;
    g_Test_Date = platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
    Label26[0].setCaption(QStringLiteral("00:00"));
    Label26[1].setCaption(QStringLiteral("00:00"));
    f.Label42()[0].setVisible(false);
    f.Label42()[1].setVisible(false);
    f.SSCommand6()[4].setEnabled(false);
    g_Live_Start_Flag = 1;
    // The live test has no saved window or view of its own yet: those of the test shown before
    // are not stored with it.
    g_Saved_Window_First = 0;
    g_Saved_Window_Samples = 0;
    g_View_Spo2_Top = g_Std_Scale_Spo2_High;
    g_View_Spo2_Bottom = g_Std_Scale_Spo2_Low;
    g_View_Pulse_Top = g_Std_Scale_Pulse_High;
    g_View_Pulse_Bottom = g_Std_Scale_Pulse_Low;
    g_View_Window_First = 0;
    g_View_Sample_Count = 0;
    g_Rest_Edge = 0;
    // Tick::walkStop reads 0 as a walk that was not stopped early, so a value left from the last
    // test would shift the new test's phases.
    g_Walk_Stop_Sample = 0;
    g_Spo2_Recovery_Index = 0;
    g_Pulse_Recovery_Index = 0;
    g_After_Test_Phase = 0;
    // Stays 1 until the measurement clock reaches the walk, which sets it to 0, and goes back to 1
    // in the recovery.
    g_Walk_Stop_Disabled = 1;
    f.reception().Rx_Input_Clear();
    // This threshold does not last: Live_Port_Open sets its own before it opens the port.
    f.reception().PDQComm2->setRThreshold(g_Rx_Threshold);
    f.SSPanel2()[1].setEnabled(false);
    f.SSPanel2()[4].setEnabled(false);
    f.SSCommand11()->setCaption(QStringLiteral("開 始"));
    f.VSDraw1()->setBackColor(kWhite);
    f.VSDraw2()->setBackColor(kWhite);
    // The measurement clock moves on from slot 0. It goes up to g_Pre_Rest_Steps before the walk,
    // to g_Walk_Steps + 24 in the walk and to g_Post_Rest_Steps + 49 in the recovery.
    g_Borg_Input_Pos = 0;
    Timer10->setEnabled(false);
    Timer3->setEnabled(false);
    f.Label50()[1].setCaption(QString());
    f.Label50()[1].setBackStyle(0);
    f.Label50()[1].setBorderStyle(0);
    g_Live_Walk_Start_Time.clear();
    for (int i = 0; i <= 9; ++i) {
        Label70[i].setVisible(g_Borg_Scale_Max != 0);
    }

    // The count starts at 0 and is followed by the lap length: a length of "30" gives "ラップタイム ［ 0
    // ］ 30 m " and then the form word.
    f.Frame1()[8].setCaption(QStringLiteral("ラップタイム ［ ") + QStringLiteral("0") +
                             QStringLiteral(" ］ ") + trimBlanks(g_Lap_Length) +
                             QStringLiteral(" m") + QStringLiteral(" ") + g_Test_Lap_Form_Word);
    SSCommand30[1].setForeColor(0);
    SSCommand30[1].setCaption(QStringLiteral("スタート"));
    Timer16->setEnabled(false);
    Timer15->setEnabled(false);
    g_Lap_Count = 0;
}

void LivePanel::Live_Start_Screen() {
    // The settings are read before the captions and the planned sample count below, which both use
    // the three minute texts.
    Module1::Settings_File_Get();
    f.Label15()[0].setCaption(
        minutesCaption(QStringLiteral("歩行前( "), g_Pre_Rest_Minutes, QStringLiteral(" 分)")));
    f.Label15()[1].setCaption(
        minutesCaption(QStringLiteral("歩行中( "), g_Walk_Minutes, QStringLiteral(" 分)")));
    f.Label15()[3].setCaption(
        minutesCaption(QStringLiteral("歩行後( "), g_Post_Rest_Minutes, QStringLiteral(" 分)")));
    g_Rest_Marker_Count = 0;
    for (const int i : {6, 23, 24}) {
        f.Label17()[i].setCaption(QString());
    }
    g_Live_Ended = 0;
    g_Test_Samples = device::plannedSamples(g_Pre_Rest_Minutes, g_Walk_Minutes, g_Post_Rest_Minutes,
                                            g_Sample_Interval);
    f.SSCommand11()->setEnabled(false);
    f.graph().SSCommand4->setEnabled(false);
    f.graph().SSCommand7->setEnabled(false);
    for (int i = 0; i <= 3; ++i) {
        f.Option1()[i].setEnabled(false);
    }
    f.Label46()[7].setEnabled(false);
    f.graph().Label19[12].setVisible(false);
    f.Label23()[5].setVisible(true);
    f.Label23()[5].setCaption(QStringLiteral("〔 Blu_ File 〕"));
    f.Label23()[5].setForeColor(0);
    for (platform::VSDraw* draw : {f.VSDraw1(), f.VSDraw2(), f.VSDraw3()}) {
        draw->clear();
    }
    f.Label42()[1].setVisible(false);
    // Lets the emptied drawings appear before the rest is set up. Handlers can run here, and a
    // click on the start button is refused because g_Connecting is still 1.
    platform::DoEvents();
    f.VSDraw1()->setEnabled(false);
    f.VSDraw2()->setEnabled(false);
    Module1::Result_Labels_Clear();
    // Whatever the header showed before, a pre-registered patient's test or another patient's,
    // it shows this test's patient now.
    Module1::Patient_Header_Reset();
    Live_Patient_Header();
    f.SSFrame1()->setEnabled(true);
    f.Label65()[0].setEnabled(false);
    f.Command9()[0].setEnabled(false);
    f.Label17()[24].setCaption(QStringLiteral(" ") + QString::number(g_Sample_Interval) +
                               QStringLiteral("秒"));
}

void LivePanel::Live_Start_Buffers() {
    // The planned count goes in and the count for the continuous hours comes out in its place.
    // g_Continuous_Samples keeps the same number as the limit that Live_Time_Checks compares the
    // running sample number with.
    g_Test_Samples =
        device::continuousSamples(g_Continuous_Hours, g_Sample_Interval, g_Test_Samples);
    g_Continuous_Samples = g_Test_Samples;
    // The three series always get the same length, so one index means the same sample in each, and
    // assign drops the old values. A count of 1200 gives 1381 entries, with indexes 0 to 1380.
    g_Sample_Spo2.assign(g_Test_Samples + 181, 0);
    g_Sample_Pulse.assign(g_Test_Samples + 181, 0);
    g_Sample_Time.assign(g_Test_Samples + 181, QString());
    // A new series: nothing of the last measurement's plot goes on.
    *m_Live_Plot = live::KeptPlot();
    *m_Live_Extremes = live::ExtremesScan();
    *m_Live_Phases = analysis::PhaseScan();
    Module1::Settings_File_Get();
    const QString head = QStringLiteral("〔  ");
    const QString tail = QStringLiteral(" 分  〕");
    // Replaces the captions Live_Start_Screen wrote from the same minutes: 6 minutes now read "〔
    // 6 分  〕".
    f.Label15()[0].setCaption(minutesCaption(head, g_Pre_Rest_Minutes, tail));
    f.Label15()[1].setCaption(minutesCaption(head, g_Walk_Minutes, tail));
    f.Label15()[3].setCaption(minutesCaption(head, g_Post_Rest_Minutes, tail));
    g_Run_Mode = 4;
    // Bytes and a part record left from an earlier link would otherwise run into the first record
    // of this test.
    f.reception().Rx_Input_Clear();
    g_Rx_Record.clear();
    g_Live_Sample_No = 0;
    g_Window_First = 0;
    if (Forms::Form12_Loaded()) {
        Forms::Form12().PDQComm1->setRThreshold(0);
    }
    closeOtherWindowsPorts();
}

// The port routine reports its own failures; the opening here then fails again and goes to
// the failure path with the port's number.
void LivePanel::Live_Port_Open(QString& openStart, QString& openEnd) {
    // A hand-set port is opened as given; otherwise the routine looks for one. Either way
    // g_Com_Port is read only after it has returned.
    if (g_Com_Port_By_Hand == 1) {
        Module1::Com_Port_Open();
    } else {
        Module1::Com_Port_Auto_Get();
    }
    // Taken after the port routine, so the two times enclose just the opening of PDQComm2 and not
    // the search.
    openStart = platform::clockText();
    // Closed first, so that a changed port number is never set on an open port.
    closeIfOpen(*f.reception().PDQComm2);
    if (f.reception().PDQComm2->commPort() != g_Com_Port) {
        f.reception().PDQComm2->setCommPort(g_Com_Port);
    }
    f.reception().PDQComm2->setRThreshold(3);
    if (!f.reception().PDQComm2->portOpen()) {
        // If this throws, openEnd stays empty and the remaining steps of Live_Start_Sequence do
        // not run.
        f.reception().PDQComm2->setPortOpen(true);
    }
    openEnd = platform::clockText();
}

// Toggles the monitor: if Frame15 is visible it is hidden and nothing else happens, so a caller
// that wants it open must make sure it is closed.
void LivePanel::Live_Panel_Show() {
    if (f.Frame15()->visible()) {
        f.Frame15()->setVisible(false);
        return;
    }
    // The monitor lies over the graph page's cursor read-outs, which the live Borg marks show.
    f.Frame15()->setVisible(true);
    f.Frame15()->raise();
    layoutLiveControl();
    // Overwrites the fixed text layoutLiveControl has just set, so it must come after that call. A
    // step of 2 minutes gives "120 秒".
    Label71[1].setCaption(trimBlanks(QString::number(g_Pre_Rest_Step * 60)) +
                          QStringLiteral(" 秒"));
    f.Label50()[0].setVisible(true);
    f.Label50()[1].setVisible(true);
    Label34[0].setVisible(true);
    Label41[0].setVisible(true);
    SSCommand30[1].setEnabled(false);
    SSCommand30[1].setForeColor(0);
    f.Frame1()[8].setEnabled(g_Lap_Timing_Off == 0);
    Label26[0].setEnabled(g_Lap_Timing_Off == 0);
    f.Frame1()[7].setEnabled(g_Rest_Timing_Off == 0);
    Label26[1].setEnabled(g_Rest_Timing_Off == 0);
    SSCommand30[0].setEnabled(false);
    // Here the frame is also enabled again when at least one Borg mode is not 1, which undoes the
    // disabling by an earlier test without Borg input.
    if (g_Borg_Chest_Mode == 1 && g_Borg_Legs_Mode == 1) {
        f.testData().Frame49()[1].setEnabled(false);
        f.Label50()[9].setCaption(QStringLiteral("修正ボルグ スケール"));
        f.Label50()[9].setForeColor(kGrey);
        for (int i = 0; i <= 23; ++i) {
            if (i != 10 && i != 11) {
                Label70[i].setEnabled(false);
                Label70[i].setBackColor(platform::syscolor::kButtonFace);
            }
        }
    } else {
        f.testData().Frame49()[1].setEnabled(true);
    }
}

// Reports the failure and puts the button back to idle. The button takes the next click: a
// start that failed is never left marked as connecting.
void LivePanel::Live_Failure(int number) {
    platform::Beep();
    SSCommand2->setCaption(QStringLiteral("開 始"));
    SSCommand2->setForeColor(platform::syscolor::kButtonText);
    f.Frame15()->setVisible(false);
    if (number == platform::PDQComm::errInvalidPort || number == platform::PDQComm::errPortBusy) {
        Timer6->setEnabled(false);
        SSCommand2->setForeColor(0);
    }
    // The caption is already back at 開 始 and the monitor hidden while the message is up; the port
    // is closed only after it.
    platform::MsgBox(device::portFailureMessage(number, g_Dev_Slot, g_Com_Port),
                     platform::vbInformation, QStringLiteral("Com Port番号"));
    f.SSPanel2()[1].setEnabled(true);
    f.SSPanel2()[4].setEnabled(true);
    g_Alarm2_State = 1;
    g_Live_Ended = 1;
    // Receive events are turned off before the port is closed, so no late frame is handled for a
    // test that has ended.
    f.reception().PDQComm2->setRThreshold(0);
    // A failed test is done with the port: the next start or window finds it free.
    closeIfOpen(*f.reception().PDQComm2);
    SSCommand2->setCaption(QStringLiteral("開 始"));
    SSCommand2->setForeColor(platform::syscolor::kButtonText);
    // Live_Start_Panels sets this caption to 開 始, so the branch applies to a failure before that
    // step or after the caption has been set to 作 成 again.
    if (trimBlanks(f.SSCommand11()->caption()) == QStringLiteral("作 成")) {
        f.VSDraw1()->setBackColor(kWhite);
        f.VSDraw2()->setBackColor(kWhite);
        if (g_Past_Test_State == 0) {
            f.graph().SSCommand4->setEnabled(true);
        }
    }
    Label34[0].setVisible(false);
    Label41[0].setVisible(false);
    f.graph().Label19[12].setVisible(false);
    // The live clock stops with the measurement, so nothing after the failure is counted.
    for (platform::Timer* timer : {Timer8, Timer9, Timer10, Timer11}) {
        timer->setEnabled(false);
    }
    for (platform::VSDraw* draw : {f.VSDraw1(), f.VSDraw2(), f.VSDraw3()}) {
        draw->clear();
    }
    f.Label42()[1].setVisible(false);
    // Cleared near the end, so in a failed start a click that arrives while the message is up is
    // still refused.
    g_Connecting = 0;
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace live
