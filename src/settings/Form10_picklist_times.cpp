// The start time of a walking prompt, picked in the time list for the selected entry and kept
// as the entry's "mm分ss秒★" prefix.
#include "common/SettingsGlobals.h"
#include "platform/Beep.h"
#include "settings/Form10.h"
#include "settings/ParamLoadRules.h"
#include "settings/PickListFile.h"
#include "settings/PickListQuestions.h"
#include "settings/PickListRules.h"
#include "store/ParamFile.h"

namespace {

namespace picklist = settings::picklist;

constexpr int kTimeButton = 5;

}  // namespace

void Form10::Combo6_Click() {
    const int row = List3->listIndex();
    const int list = g_Pick_List_Shown;
    const bool prompts = list == picklist::kPromptList1 || list == picklist::kPromptList2;
    // Without a selected entry the index is -1, and the question is skipped, as it is for lists
    // without start times. The clean-up at the end runs in every case.
    if (row >= 0 && prompts) {
        Pick_Entry_Text = settings::trimmed(List3->list(row));
        Pick_Entry_Row = row;
        const QString time = settings::trimmed(Combo6->text());
        if (picklist::askYesNo(QStringLiteral(" 声掛け開始タイム変更"), Pick_List_Title,
                               QString::number(row + 1) + QStringLiteral("番目の文字列【 ") +
                                   Pick_Entry_Text + QStringLiteral(" 】の声掛け時間を ") + time +
                                   QStringLiteral("に変更します。"))) {
            store::editParamFile(picklist::paramFilePath(), [&](QByteArray& record) {
                // The text comes from the record being edited, not from List3, so the time is put
                // on what the file holds. If the file has fewer entries than the window shows, the
                // row does not exist and the edit is given up.
                const QStringList stored = picklist::elements(record, list);
                if (row >= stored.size()) {
                    return false;
                }
                // The same entry is counted in two ways: stored counts from 0 and setElement from
                // 1, so row 0 is written as element 1.
                picklist::setElement(record, list, row + 1,
                                     picklist::withStartTime(stored.at(row), time));
                return true;
            });
        }
    }
    // The lists are reloaded after a refusal too, and closing the controls then ends the choice of
    // a time.
    refreshPickLists();
    SSCommand7[kTimeButton].setFocus();
    Label7->setCaption(QString());
    Combo6->setEnabled(false);
    List3->setEnabled(false);
}

void Form10::Combo6_KeyPress(int& KeyAscii) {
    platform::Beep();
    // Setting the key code to 0 discards the character, so a time can be picked from the list but
    // not typed.
    KeyAscii = 0;
}

void Form10::Combo6_Scroll() {
    // Scrolling through the times opens the entry list, since a time needs a selected entry before
    // Combo6_Click can store it.
    List3->setEnabled(true);
    Label7->setCaption(
        QStringLiteral("<<< 声掛けタイムを設定又は変更する文字列をクリックします。 >>>"));
}
