// A click on an entry of the pick-list editor: what it does depends on the active mode.
#include <QStringList>

#include "common/SettingsGlobals.h"
#include "settings/Form10.h"
#include "settings/ParamLoadRules.h"
#include "settings/PickListFile.h"
#include "settings/PickListQuestions.h"
#include "settings/PickListRules.h"
#include "store/ParamFile.h"

namespace {

namespace picklist = settings::picklist;

// This must equal the colour pickModeIs compares with, or the change mode would be lost on the
// first click on an entry.
constexpr std::uint32_t kRowModeColour = 255;
constexpr int kRowAddButton = 0;
constexpr int kRowDeleteButton = 1;
constexpr int kRowChangeButton = 3;
constexpr int kRowReorderButton = 4;

const QString kPickTimeHint =
    QStringLiteral("<<<   コンボBOXより 声掛開始タイムを 選択します。    >>>");

// The entries of list as loaded, up to the first empty row.
QStringList shownRows(int list) {
    QStringList rows;
    const auto& column = g_Pick_Lists.at(list);
    // The result counts from 0 while the rows count from 1, so row 1 becomes element 0.
    // reorderPickEntry subtracts one from its numbers for this reason.
    for (int row = 1; row <= 30 && !settings::trimmed(column[row]).isEmpty(); ++row) {
        rows << settings::trimmed(column[row]);
    }
    return rows;
}

}  // namespace

void Form10::List3_Click() {
    const bool anyMode = pickModeIs(kRowAddButton) || pickModeIs(kRowDeleteButton) ||
                         pickModeIs(kRowChangeButton) || pickModeIs(kRowReorderButton);
    if (Option2[picklist::kPromptList1].value() || Option2[picklist::kPromptList2].value()) {
        // A start time can be chosen when a prompt list is selected and no mode is active; in a
        // mode the click belongs to that mode.
        Combo6->setEnabled(!anyMode);
        if (!anyMode) {
            Label7->setCaption(kPickTimeHint);
        }
    } else {
        Combo6->setEnabled(false);
    }
    if (pickModeIs(kRowReorderButton)) {
        reorderPickEntry();
        return;
    }
    if (pickModeIs(kRowChangeButton)) {
        List3->setEnabled(true);
        Text4->setText(QString());
        Text4->setEnabled(true);
        SSCommand7[kRowChangeButton].setForeColor(kRowModeColour);
        Text4->setFocus();
        // The entry's present text is offered for editing. Nothing is stored here: Enter in Text4
        // asks and then writes to the entry still selected.
        Text4->setText(settings::trimmed(List3->list(List3->listIndex())));
        return;
    }
    // With no mode active the click merely selects. Adding needs no selected entry and is closed,
    // while the three actions that work on an entry open.
    if (!pickModeIs(kRowDeleteButton)) {
        SSCommand7[kRowAddButton].setEnabled(false);
        for (int b : {kRowReorderButton, kRowDeleteButton, kRowChangeButton}) {
            SSCommand7[b].setEnabled(true);
        }
        return;
    }
    deletePickEntry();
}

// The first click picks the entry, the next one its new place.
void Form10::reorderPickEntry() {
    const int row = List3->listIndex();
    // The caption tells the two clicks apart. On the first one the text and row are kept in
    // members, as the selection itself moves with the second click.
    if (settings::trimmed(Label7->caption()) == settings::trimmed(picklist::kReorderHint)) {
        Pick_Entry_Text = settings::trimmed(List3->list(row));
        Pick_Entry_Row = row;
        Label7->setCaption(picklist::kInsertHint);
        return;
    }
    const int list = g_Pick_List_Shown;
    // The numbers shown to the operator count from 1, while moved takes positions from 0. Clicking
    // the first entry and then the third gives from 1 and to 3, and moves position 0 to 2.
    const int from = Pick_Entry_Row + 1;
    const int to = row + 1;
    Label7->setCaption(QString());
    if (to == from) {
        return;
    }
    // The new order is worked out on a copy, so answering no leaves both the lists in memory and
    // the file as they were.
    const QStringList rows = picklist::moved(shownRows(list), from - 1, to - 1);
    if (picklist::askReorder(Pick_List_Title,
                             QString::number(from) + QStringLiteral(" 番目 の文字列【 ") +
                                 Pick_Entry_Text + QStringLiteral(" 】を"),
                             QString::number(to) + QStringLiteral("　番目 の 列") +
                                 QStringLiteral("　に挿入します。"))) {
        store::editParamFile(picklist::paramFilePath(), [&](QByteArray& record) {
            picklist::storeRows(record, list, rows);
            return true;
        });
    }
    // Both answers end the mode and reload the lists.
    endPickMode();
    refreshPickLists();
}

void Form10::deletePickEntry() {
    const QString text = settings::trimmed(List3->list(List3->listIndex()));
    if (!picklist::askYesNo(QStringLiteral(" 削除"), Pick_List_Title,
                            text + QStringLiteral(" を削除します。"))) {
        // On no the file is untouched, so the lists need no reload and ending the mode is enough.
        endPickMode();
        return;
    }
    const int list = g_Pick_List_Shown;
    store::editParamFile(picklist::paramFilePath(), [&](QByteArray& record) {
        // The entry is handed over by its trimmed text and not by its row number, unlike a change
        // or a start time.
        picklist::deleteEntry(record, list, text);
        return true;
    });
    List3->clear();
    refreshPickLists();
    endPickMode();
}
