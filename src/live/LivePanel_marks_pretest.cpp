#include "common/CommentBoxKeys.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/ProgramFolders.h"
#include "common/SoundTable.h"
#include "device/PretestPanel.h"
#include "graphs/GraphPanel.h"
#include "live/Form7.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"
namespace {

QString paramFilePath() {
    return g_Program_Folder + store::kParamFileName;
}

}  // namespace

namespace live {

// The pre-test panel: the comment window (0), the patient choice (1) and the pre-test
// explanation (2).
void LivePanel::SSPanel16_Click(int Index) {
    f.Frame9()[5].setVisible(false);
    switch (Index) {
        case 0:
            // Not in the last seconds before the phase clock's minute changes.
            if (device::commentRefused(f.graph().Label19[12].caption())) {
                platform::Beep();
                return;
            }
            Text4->setVisible(false);
            Forms::Form7().showForm(true);
            break;
        case 1:
            SSPanel16[1].setBevelOuter(platform::SSPanel::Inset);
            SSPanel16[1].setHighlight(true);
            Timer23->setEnabled(false);
            Text4->setVisible(false);
            Forms::Form9().showForm(true);
            break;
        case 2:
            Pretest_Guide_Edit();
            break;
        default:
            break;
    }
}

// Opens the explanation from the parameter file, or saves the edited one back into it. A file
// that cannot be read or written leaves the editor as it was, with a beep.
void LivePanel::Pretest_Guide_Edit() {
    Text4->setHeightTwips(f.graph().SSPanel1->heightTwips());
    if (!Text4->visible()) {
        store::Param_Record record = Param_Record;
        if (store::readParamFile(paramFilePath(), record)) {
            Param_Record = record;
            f.Label46()[14].setCaption(Param_Record.Pretest_Guide_Text);
            Text4->setText(f.Label46()[14].caption());
            Text4->setVisible(true);
            // Over the axis buttons that stand in front of the graphs.
            Text4->raise();
        } else {
            platform::Beep();
        }
        f.window().setMousePointer(platform::Form::DefaultPointer);
        return;
    }
    if (f.Label46()[14].caption().trimmed() != Text4->text().trimmed()) {
        MS_Form2& box = Forms::MS_Form2();
        box.setCaption(QStringLiteral(" 説明文 保存"));
        box.Ms_bun[0].setCaption(
            QStringLiteral("[  ☆ 検査を始める前に　の説明文を保存します。  ] "));
        box.Ms_bun[1].setCaption(QString());
        box.キャンセル->setVisible(true);
        box.キャンセル->setCaption(QStringLiteral("キャンセル"));
        box.はい->setVisible(true);
        box.はい->setCaption(QStringLiteral("はい"));
        platform::Beep();
        box.showForm(true);
        platform::DoEvents();
        if (g_Ms_Result == 0) {
            Text4->setVisible(false);
            f.window().setMousePointer(platform::Form::DefaultPointer);
            return;
        }
    }
    store::Param_Record record = Param_Record;
    if (store::readParamFile(paramFilePath(), record)) {
        record.Pretest_Guide_Text = device::pretestGuideField(Text4->text().trimmed());
        if (store::writeParamFile(paramFilePath(), record)) {
            Param_Record = record;
            Text4->setVisible(false);
        } else {
            platform::Beep();
        }
    } else {
        platform::Beep();
    }
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

void LivePanel::SSPanel16_MouseEnter(int Index) {
    if (Index != 3) {
        SSPanel16[Index].setBevelOuter(platform::SSPanel::Inset);
    }
}

void LivePanel::SSPanel16_MouseLeave(int Index) {
    // The patient window opening over this one takes the pointer away without it moving; the
    // button stays held until that window closes and releases it.
    if (Index == 1 && Forms::Form9_Loaded() && Forms::Form9().isVisible()) {
        return;
    }
    if (Index != 3) {
        SSPanel16[Index].setBevelOuter(platform::SSPanel::Raised);
    }
}

void LivePanel::Text4_GotFocus() {
    common::commentGotFocus(*Text4);
}

void LivePanel::Text4_KeyDown(int& KeyCode, int /*Shift*/) {
    common::commentKeyDown(*Text4, KeyCode);
}

void LivePanel::Text4_LostFocus() {
    Text4->setBackColor(platform::syscolor::kWindowBackground);
}

// A click dismisses the walk-standby prompt and silences its chimes.
void LivePanel::SSPanel11_Click() {
    Standby_Prompt_Ticks = 0;
    Timer18->setEnabled(false);
    f.Frame1()[9].setVisible(false);
    g_Countdown_Chimes = 0;
    Timer10->setEnabled(false);
    g_Alarm2_State = g_Sound_Off[2];
    Standby_Prompt_Shown = 0;
}

void LivePanel::SSPanel5_Click(int Index) {
    Q_UNUSED(Index);
    SSCommand2->setEnabled(false);
}

}  // namespace live
