#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Dora.h"
#include "shell/Globals.h"
#include "shell/MS_Form3.h"
#include "shell/MS_form.h"
#include "shell/SkipOnFailure.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"

namespace {

using shell::skipOnFailure;

const QString kRetryQuestion = QStringLiteral("［歩行開始待機］に戻します。");

QString hoursText(int hours) {
    switch (hours) {
        case 0:
            return QStringLiteral("( 3 時間)");
        case 1:
            return QStringLiteral("( 6 時間)");
        case 2:
            return QStringLiteral("(12 時間)");
        case 3:
            return QStringLiteral("(24 時間)");
        default:
            return {};
    }
}

// The end at the maximum measuring time: the operator is told, the link and the live timers
// stop and the display is cleared. The series stays in memory for a later save.
void timeOver(Form2& f) {
    skipOnFailure([] {
        MS_Form3& box = Forms::MS_Form3();
        box.setCaption(QStringLiteral(" 終 了"));
        box.Ms_bun->setCaption(QStringLiteral("タイムオーバー") + hoursText(g_Continuous_Hours) +
                               QStringLiteral(" 。  終了します。  "));
        box.はい->setCaption(QStringLiteral("OK"));
        box.はい->setVisible(true);
        platform::Beep();
        box.showForm(true);
    });
    platform::DoEvents();
    skipOnFailure([&] {
        f.PDQComm2->setRThreshold(0);
        f.PDQComm2->setPortOpen(false);
    });
    f.Timer8->setEnabled(false);
    f.Timer9->setEnabled(false);
    f.Timer10->setEnabled(false);
    f.SSCommand2->setCaption(QStringLiteral("開 始"));
    f.SSCommand2->setForeColor(platform::syscolor::kButtonText);
    g_Countdown_Chimes = 1;
    g_Alarm2_State = 1;
    f.Label19[12].setVisible(false);
    for (int i = 0; i < 75; ++i) {
        f.Text10[i].setText(QStringLiteral("0"));
        g_Borg_Chest_Values[std::size_t(i)] = 0;
        f.Text14[i].setText(QStringLiteral("0"));
        g_Borg_Leg_Values[std::size_t(i)] = 0;
    }
    f.Frame15->setVisible(false);
    f.Timer11->setEnabled(false);
    g_Live_Ended = 1;
    f.VSDraw1->clear();
    f.VSDraw2->clear();
    f.VSDraw3->clear();
    f.Label42[1].setVisible(false);
    f.setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace

// After each live step: the question that takes the walk start back is withdrawn once its time
// is over, and a measurement beyond the walk test ends at its maximum measuring time.
void Form2::Live_Time_Checks() {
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
    if ((g_Run_Mode == 2 || g_Run_Mode == 4) &&
        g_Live_Sample_No > g_Test_Samples + g_Continuous_Samples) {
        timeOver(*this);
    }
}
