/*
 * Handles clicks and hovering on the main window's pre-test panel, including the editor for the
 * explanation text kept in the parameter file, and dismisses the walk-standby prompt. Text4 is the
 * editor, and whether it is visible decides if a click on the explanation button opens or saves.
 * The other two buttons hide it without saving and open their own windows. Param_Record is the
 * shared copy of the file and changes only after a successful read or write.
 */
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/ProgramFolders.h"
#include "common/SoundTable.h"
#include "device/PretestPanel.h"
#include "live/Form7.h"
#include "live/LiveGlobals.h"
#include "mainwindow/Form2.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"

namespace {

QString paramFilePath() {
    // No separator is added, so the two parts must already join into a valid path.
    return g_Program_Folder + store::kParamFileName;
}

}  // namespace

// The pre-test panel: the comment window (0), the patient choice (1) and the pre-test
// explanation (2).
void Form2::SSPanel16_Click(int Index) {
    Frame9[5].setVisible(false);
    switch (Index) {
        // The refusal comes before Text4 is hidden, so a refused click leaves an open editor as it
        // was.
        case 0:
            // Not in the last seconds before the phase clock's minute changes.
            if (device::commentRefused(Label19[12].caption())) {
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
void Form2::Pretest_Guide_Edit() {
    if (!Text4->visible()) {
        // The file is read into a local copy, so a failed read cannot leave the shared record half
        // filled.
        store::Param_Record record = Param_Record;
        if (store::readParamFile(paramFilePath(), record)) {
            Param_Record = record;
            Label46[14].setCaption(Param_Record.Pretest_Guide_Text);
            Text4->setText(Label46[14].caption());
            Text4->setVisible(true);
        } else {
            platform::Beep();
        }
        setMousePointer(DefaultPointer);
        return;
    }
    // The label still holds the text as opened, so this detects an edit. Blanks at the ends do not
    // count: "abc " equals "abc". Unchanged text skips the question and goes straight to the
    // write.
    if (Label46[14].caption().trimmed() != Text4->text().trimmed()) {
        MS_Form2& box = Forms::MS_Form2();
        box.setCaption(QStringLiteral(" 説明文 保存"));
        box.Ms_bun[0].setCaption(
            QStringLiteral("[  ☆ 検査を始める前に　の説明文を保存します。  ] "));
        box.Ms_bun[1].setCaption(QString());
        // Other callers, such as portWarning, hide the cancel button of this shared box, so both
        // buttons are set up in full here.
        box.キャンセル->setVisible(true);
        box.キャンセル->setCaption(QStringLiteral("キャンセル"));
        box.はい->setVisible(true);
        box.はい->setCaption(QStringLiteral("はい"));
        platform::Beep();
        box.showForm(true);
        platform::DoEvents();
        // Zero is the cancel answer: the editor closes and the edit is dropped.
        if (g_Ms_Result == 0) {
            Text4->setVisible(false);
            setMousePointer(DefaultPointer);
            return;
        }
    }
    store::Param_Record record = Param_Record;
    // The file is read again before saving, so that only the explanation is replaced and the other
    // fields keep what the file holds now.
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
    setMousePointer(DefaultPointer);
}

void Form2::SSPanel16_MouseEnter(int Index) {
    // Panel 3 has no click action and so gets no hover effect.
    if (Index != 3) {
        SSPanel16[Index].setBevelOuter(platform::SSPanel::Inset);
    }
}

void Form2::SSPanel16_MouseLeave(int Index) {
    if (Index != 3) {
        SSPanel16[Index].setBevelOuter(platform::SSPanel::Raised);
    }
}

// A click dismisses the walk-standby prompt and silences its chimes.
void Form2::SSPanel11_Click() {
    // The tick count is cleared along with its timer, so a later prompt starts counting from zero.
    Standby_Prompt_Ticks = 0;
    Timer18->setEnabled(false);
    Frame1[9].setVisible(false);
    g_Countdown_Chimes = 0;
    Timer10->setEnabled(false);
    g_Alarm2_State = g_Sound_Off[2];
    Standby_Prompt_Shown = 0;
}

void Form2::SSPanel5_Click(int Index) {
    Q_UNUSED(Index);
    SSCommand2->setEnabled(false);
}
