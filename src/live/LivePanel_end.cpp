#include <QScopeGuard>

#include "common/EventFlags.h"
#include "common/LauncherRequests.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form3.h"
#include "common/MS_form.h"
#include "common/MenuItems.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "device/LiveControl.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "live/Form7.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
using mainwindow::trimBlanks;

namespace {

using platform::colour::kGrey;
constexpr std::uint32_t kBorgValue = 0x80;

// Sets up the end-of-measurement box; 中止 stays as the caller leaves it.
MS_form& endBox(const QString& caption, const QString& text) {
    MS_form& box = Forms::MS_form();
    box.setCaption(caption);
    box.Ms_bun->setCaption(text);
    box.はい->setVisible(true);
    box.キャンセル->setVisible(true);
    return box;
}

bool borgEntryOn(int mode) {
    return mode == 0 || mode == 2;
}

}  // namespace

namespace live {

// "測定中" or "終 了": the operator ends the test. While one end sequence runs (the operator's
// dialogs or the automatic end's waits) a second one is refused.
void LivePanel::Live_End() {
    if (Live_End_Running == 1) {
        platform::Beep();
        return;
    }
    Live_End_Running = 1;
    const auto ended = qScopeGuard([this] { Live_End_Running = 0; });
    Forms::MS_form().unload();
    g_Live_Running = 1;
    device::RetryWindow window;
    window.phaseCaption = f.graph().Label19[12].caption();
    window.walkStartTime = g_Live_Walk_Start_Time;
    window.walkElapsedSec = Walk_Elapsed_Sec;
    window.retryWindowSec = g_Retry_Window_Sec;
    window.walkStartMode = g_Walk_Start_Mode;
    window.nowSeconds = platform::clock().secondsOfDay();
    // A measurement already stopped (its save failed) has no walk start to go back to.
    if (g_Live_Ended == 0 && device::backToWaitingOffered(window)) {
        Live_Back_To_Waiting();
    } else {
        MS_form& box =
            endBox(QStringLiteral("選 択"), QStringLiteral("歩行テストを [ 終 了 ] します。"));
        box.中止->setEnabled(g_Walk_Stop_Disabled == 0);
        platform::Beep();
        box.showForm(true);
        platform::DoEvents();
        Timer10->setEnabled(false);
        switch (g_Ms_Result) {
            case 0:
                f.Frame1()[1].setVisible(false);
                f.Frame9()[5].setVisible(false);
                Forms::MS_form().unload();
                f.window().setMousePointer(platform::Form::DefaultPointer);
                break;
            case 2:
                Live_Walk_Stop_Mark(false);
                break;
            case 1:
                Live_Save_Question();
                break;
            default:
                Live_End_Running = 0;
                f.Label42()[1].setVisible(false);
                Live_Connection_Wait(QString(), QString());
                break;
        }
    }
}

void LivePanel::Live_Walk_Stop_Mark(bool fromWaitDialog) {
    g_Walk_Stop_Sample = g_Live_Sample_No;
    f.Label42()[1].setVisible(true);
    f.Label42()[1].setCaption(device::walkStopCaption(f.graph().Label19[12].caption()));
    if (!fromWaitDialog) {
        Forms::MS_form().unload();
        f.window().setMousePointer(platform::Form::DefaultPointer);
        f.Frame1()[1].setVisible(false);
        f.Frame9()[5].setVisible(false);
        return;
    }
    if (g_Walk_Stop_Mode == 1) {
        VSDraw4->setScaleWidth(1800);
        VSDraw4->setScaleHeight(800);
        VSDraw4->clear();
        g_Live_Clock_Start = platform::clock().secondsOfDay();
    }
    Forms::MS_form().unload();
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

void LivePanel::Live_Save_Question() {
    platform::Beep();
    MS_form& box = endBox(QStringLiteral("保 存"), QStringLiteral("データを [ 保存 ] します。"));
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    box.中止->setEnabled(false);
    box.showForm(true);
    platform::DoEvents();
    if (g_Ms_Result == 0) {
        Live_Discard_Question();
        return;
    }
    if (g_Ms_Result != 1) {
        Live_End_Header_Reset();
        return;
    }
    f.Frame1()[9].setVisible(false);
    g_Walk_Remainder.clear();
    if (g_Lap_Timing_Off == 0) {
        // A remainder that cannot be asked stays empty; the operator's save goes on all the same.
        shell::skipOnFailure([this] {
            platform::Beep();
            const int distance =
                device::walkedDistance(Forms::Form10().Combo1[0].text(), g_Lap_Count);
            Live_Remainder_Ask(g_Lap_Count, QString::number(distance), 60);
        });
    }
    f.SSPanel2()[1].setEnabled(true);
    f.SSPanel2()[4].setEnabled(true);
    Live_Teardown();
    if (f.reception().PDQComm2->portOpen()) {
        f.reception().PDQComm2->setPortOpen(false);
    }
    f.Label42()[1].setVisible(false);
    f.Label50()[46].setVisible(false);
    SSCommand2->setCaption(QStringLiteral("開 始"));
    SSCommand2->setForeColor(platform::syscolor::kButtonText);
    f.testData().Label24()[2].setCaption(platform::clockText());
    f.Frame15()->setVisible(false);
    const bool saved = Blu_Data_PUT();
    f.SSCommand6()[0].setEnabled(false);
    Live_Saved_Notice(saved, QStringLiteral(" 歩行テストグラフ"),
                      QStringLiteral("歩行テストグラフ作成 完了。 　測定を終了しました。 "));
    f.window().setMousePointer(platform::Form::DefaultPointer);
    if (!saved) {
        Live_Unsaved_Kept();
        return;
    }
    Live_Screen_Reset(false);
}

// A save that failed keeps the measurement: the screen stays as it is, the samples stay in
// memory, and "終 了" offers the save again.
void LivePanel::Live_Unsaved_Kept() {
    g_Live_Ended = 1;
    SSCommand2->setCaption(QStringLiteral("終 了"));
    SSCommand2->setForeColor(platform::syscolor::kButtonText);
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

void LivePanel::Live_Discard_Question() {
    MS_form& box = endBox(QStringLiteral("破 棄"),
                          QStringLiteral("データを [ 破 棄 ] します。よろしいですね。"));
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    box.中止->setEnabled(false);
    box.showForm(true);
    platform::DoEvents();
    if (g_Ms_Result == 0) {
        Forms::MS_form().unload();
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    if (g_Ms_Result != 1) {
        Live_End_Header_Reset();
        return;
    }
    g_Window_Samples = 0;
    if (f.reception().PDQComm2->portOpen()) {
        f.reception().PDQComm2->setPortOpen(false);
    }
    f.Frame1()[9].setVisible(false);
    Timer11->setEnabled(false);
    Live_Screen_Reset(true);
}

// The measurement stops: timers, reception, rest and lap buttons.
void LivePanel::Live_Teardown() {
    g_Live_Ended = 1;
    for (platform::Timer* timer : {Timer7, Timer8, Timer9, Timer10, Timer13}) {
        timer->setEnabled(false);
    }
    SSCommand30[0].setCaption(QStringLiteral("休 憩"));
    SSCommand30[0].setEnabled(false);
    Timer15->setEnabled(false);
    Timer16->setEnabled(false);
    SSCommand30[1].setCaption(QStringLiteral("スタート"));
    SSCommand30[1].setEnabled(false);
    g_Countdown_Chimes = 1;
    g_Alarm2_State = 1;
    f.graph().Label19[12].setVisible(false);
    Timer11->setEnabled(false);
    f.reception().PDQComm2->setRThreshold(0);
}

// The common end of save and discard: the live screen is emptied and the launcher comes back.
void LivePanel::Live_Screen_Reset(bool borgStripToo) {
    SSPanel16[0].setEnabled(false);
    SSPanel16[1].setEnabled(true);
    SSPanel16[2].setEnabled(true);
    f.Frame1()[1].setVisible(false);
    f.Frame9()[5].setVisible(false);
    std::vector<platform::VSDraw*> graphs{f.VSDraw1(), f.VSDraw2(), f.VSDraw3()};
    if (borgStripToo) {
        graphs.push_back(VSDraw4);
    }
    for (platform::VSDraw* draw : graphs) {
        draw->setBackColor(platform::syscolor::kWindowBackground);
        draw->clear();
    }
    f.Label50()[46].setCaption(QString());
    f.Label50()[46].setVisible(false);
    Forms::MS_form().unload();
    Live_Controls_Idle();
    Live_Readouts_Reset();
    Live_Borg_Boxes_Reset();
    f.Frame15()->setVisible(false);
    shell::skipOnFailure(Module1::Result_Labels_Clear);
    Timer11->setEnabled(false);
    f.Label42()[1].setVisible(false);
    Live_End_Header_Reset();
    // The launcher resets the Bluetooth adapter 500 ms later; it is loaded whenever this window
    // runs a live test.
    if (launcher::Loaded()) {
        launcher::Adapter_Reset_Start();
    }
    Live_End_Running = 0;
    // The test is over: the main window's activations carry out what other windows ask for
    // again, as before the test.
    g_Live_Running = 0;
    f.SSPanel2_Click(mainwindow::kMenuLiveMainMenu);
}

// The end box closed without an answer, and every end that empties the live screen: no patient,
// time or result of the measurement stays on any page of the window.
void LivePanel::Live_End_Header_Reset() {
    shell::skipOnFailure([this] { f.Pages_Reset(); });
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// Within the redo window after the walk start the test can go back to waiting for it.
void LivePanel::Live_Back_To_Waiting() {
    MS_form& box =
        endBox(QStringLiteral("歩行開始待機"), QStringLiteral("［歩行開始待機］に戻します。"));
    box.はい->setCaption(QStringLiteral("は い"));
    box.中止->setEnabled(true);
    box.showForm(true);
    platform::DoEvents();
    if (g_Ms_Result == 2) {
        Live_Walk_Stop_Mark(true);
        return;
    }
    if (g_Ms_Result != 1) {
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    Timer12->setEnabled(false);
    f.Label50()[9].setCaption(QStringLiteral("修正ボルグ スケール"));
    f.Label50()[9].setForeColor(kGrey);
    g_Live_Walk_Start_Time = platform::clockText();
    g_Walk_Stop_Sample = 0;
    g_Walk_Restarted = 1;
    g_Rest_Marker_Count = 0;
    Timer13->setEnabled(false);
    SSCommand30[0].setCaption(QStringLiteral("休 憩"));
    SSCommand30[0].setForeColor(0);
    Label26[1].setCaption(QStringLiteral("00:00"));
    for (int i = 0; i <= 9; ++i) {
        f.testData().Label38()[i].setCaption(QString());
    }
    g_Rest_Marker_Start.fill(0);
    g_Rest_Marker_End.fill(0);
    g_Break_Start_Pos.fill(0);
    g_Break_End_Pos.fill(0);
    g_Comment_Time.fill(0);
    Forms::Form7().Text1->setText(QString());
    f.testData().Text3()[0].setText(QString());
    g_Lap_Count = 0;
    Timer16->setEnabled(false);
    Timer15->setEnabled(false);
    SSCommand30[1].setForeColor(0);
    SSCommand30[1].setCaption(QStringLiteral("スタート"));
    f.Frame1()[8].setCaption(QStringLiteral("ラップタイム ［ ") + QStringLiteral("0") +
                             QStringLiteral(" ］ ") + trimBlanks(g_Lap_Length) +
                             QStringLiteral(" m") + QStringLiteral(" ") + g_Test_Lap_Form_Word);
    for (int i = 0; i <= 3; ++i) {
        f.testData().Combo13()[i].setText(QString());
    }
    g_Borg_Input_Pos = g_Pre_Rest_Steps;
    if (borgEntryOn(g_Borg_Chest_Mode) || borgEntryOn(g_Borg_Legs_Mode)) {
        VSDraw4->setScaleHeight(800);
        VSDraw4->clear();
        VSDraw4->setScaleWidth(g_Pre_Rest_Step * 60);
        Label71[1].setCaption(trimBlanks(QString::number(g_Walk_Step * 60)) +
                              QStringLiteral(" 秒"));
        g_Step_Elapsed_Sec = 0;
        g_Live_Clock_Start = platform::clock().secondsOfDay();
        f.testData().Text10()[g_Borg_Input_Pos].setText(QStringLiteral("0"));
        f.testData().Text14()[g_Borg_Input_Pos].setText(QStringLiteral("0"));
        for (int i = 0; i <= 23; ++i) {
            if (i == 10 || i == 11) {
                continue;
            }
            Label70[i].setForeColor(kBorgValue);
            Label70[i].setBackColor(platform::syscolor::kButtonFace);
            Label70[i].setEnabled(false);
        }
        Label70[10].setEnabled(false);
        f.Label50()[9].setCaption(QStringLiteral("修正ボルグ スケール"));
        f.Label50()[9].setForeColor(kGrey);
    }
    SSCommand30[0].setEnabled(false);
    SSCommand30[1].setEnabled(false);
    g_Run_Mode = 1;
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// The live controls back at rest: reception threshold, alarm, chime and rest/lap timers, the
// rest, lap and start buttons, and the status captions of the graph page.
void LivePanel::Live_Controls_Idle() {
    f.reception().PDQComm2->setRThreshold(0);
    for (platform::Timer* timer : {Timer8, Timer9, Timer10, Timer13}) {
        timer->setEnabled(false);
    }
    SSCommand30[0].setCaption(QStringLiteral("休 憩"));
    SSCommand30[0].setEnabled(false);
    Timer15->setEnabled(false);
    Timer16->setEnabled(false);
    SSCommand30[1].setCaption(QStringLiteral("スタート"));
    SSCommand30[1].setEnabled(false);
    SSCommand2->setCaption(QStringLiteral("開 始"));
    SSCommand2->setForeColor(platform::syscolor::kButtonText);
    g_Countdown_Chimes = 1;
    g_Alarm2_State = 1;
    f.graph().Label19[12].setVisible(false);
    f.Label42()[1].setVisible(false);
}

}  // namespace live
