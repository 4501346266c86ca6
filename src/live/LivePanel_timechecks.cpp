#include <QScopeGuard>

#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form3.h"
#include "common/MS_form.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "device/LinkGlobals.h"
#include "device/LiveControl.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/LiveTimeLimit.h"
#include "live/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Dora.h"
namespace {

using shell::skipOnFailure;

const QString kRetryQuestion = QStringLiteral("［歩行開始待機］に戻します。");

}  // namespace

namespace live {

// After each live step: the question that takes the walk start back is withdrawn once its time
// is over, and a measurement beyond the walk test ends at its maximum measuring time. While an
// end runs, its own waits bring no second one.
void LivePanel::Live_Time_Checks() {
    skipOnFailure([] {
        if (!Forms::MS_form_Loaded()) {
            return;
        }
        MS_form& box = Forms::MS_form();
        if (box.Ms_bun->caption() != kRetryQuestion) {
            return;
        }
        const int elapsed =
            platform::clock().secondsOfDay() - platform::dora::Time2Num(g_Live_Walk_Start_Time);
        if (elapsed >= g_Retry_Window_Sec) {
            box.Ms_bun->setCaption(QString());
            g_Ms_Result = 0;
            box.hide();
        }
    });
    if (Live_End_Running == 0 &&
        live::measuringTimeOver(g_Run_Mode, g_Live_Sample_No, g_Continuous_Samples)) {
        Live_Time_Over();
    }
}

// The end at the maximum measuring time: the operator is told and the link stops; a measurement
// under way is saved as the automatic end saves it before the screen is reset. A save that
// fails keeps everything for the operator's next save. The connection check has nothing to
// save.
void LivePanel::Live_Time_Over() {
    Live_End_Running = 1;
    const auto ended = qScopeGuard([this] { Live_End_Running = 0; });
    const device::LiveState state = device::liveState(SSCommand2->caption());
    const bool measuring =
        state == device::LiveState::Measuring || state == device::LiveState::Over;
    // The frames wait in the port behind this notice: the link is not watched meanwhile.
    g_Rx_Watchdog = -20;
    Timer9->setEnabled(false);
    skipOnFailure([] {
        MS_Form3& box = Forms::MS_Form3();
        box.setCaption(QStringLiteral(" 終 了"));
        box.Ms_bun->setCaption(live::timeOverText(g_Continuous_Hours));
        box.はい->setCaption(QStringLiteral("OK"));
        box.はい->setVisible(true);
        platform::Beep();
        box.showForm(true);
    });
    platform::DoEvents();
    skipOnFailure([this] {
        f.reception().PDQComm2->setRThreshold(0);
        f.reception().PDQComm2->setPortOpen(false);
    });
    Timer8->setEnabled(false);
    Timer9->setEnabled(false);
    Timer10->setEnabled(false);
    SSCommand2->setCaption(QStringLiteral("開 始"));
    SSCommand2->setForeColor(platform::syscolor::kButtonText);
    g_Countdown_Chimes = 1;
    g_Alarm2_State = 1;
    f.graph().Label19[12].setVisible(false);
    if (measuring) {
        Live_Auto_Remainder();
        Live_Teardown();
        f.testData().Label24()[2].setCaption(platform::clockText());
        f.Frame15()->setVisible(false);
        if (!Live_Auto_Save()) {
            Live_Unsaved_Kept();
            return;
        }
    }
    Live_Borg_Boxes_Reset();
    skipOnFailure(Module1::Result_Labels_Clear);
    Live_Display_Stop();
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

// The close of an end that resets no more of the screen: the Borg window, the live clock and
// the graphs stop.
void LivePanel::Live_Display_Stop() {
    f.Frame15()->setVisible(false);
    Timer11->setEnabled(false);
    g_Live_Ended = 1;
    f.VSDraw1()->clear();
    f.VSDraw2()->clear();
    f.VSDraw3()->clear();
    f.Label42()[1].setVisible(false);
}

}  // namespace live
