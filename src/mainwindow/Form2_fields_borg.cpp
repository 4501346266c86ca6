/*
 * Handles typing into the two Borg tables, Text10 for the chest and Text14 for the legs, which
 * share one set of handlers. Taking the focus stores a box's text in g_Focus_Text and empties the
 * box; Enter checks the new value and moves on, and losing the focus puts the stored text back
 * unless the value was confirmed. Timer21 checks the text again shortly after each key.
 * g_Borg_Edit_Index holds the box being filled, and the step counts of the three phases decide
 * where Enter leads.
 */
#include "mainwindow/BorgEntryRules.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"

namespace {

constexpr std::uint32_t kFocusColour = 12640511;
constexpr std::uint32_t kChestColour = 0x80;
constexpr std::uint32_t kLegColour = 0xC00000;
constexpr int kEnter = 13;

// Reads the globals at each call, so a changed step count counts from the next key or click.
borg::Blocks phaseBlocks() {
    return {g_Pre_Rest_Steps, g_Walk_Steps, g_Post_Rest_Steps};
}

int scaleTop() {
    return borg::scaleMax(g_Borg_Scale_Max);
}

// Leaves g_Focus_Text alone, so a box refused and then left gets back the value it had on entry.
void refuse(platform::TextBox& box) {
    box.setText(QString());
    platform::Beep();
}

}  // namespace

// Meant to run once: the plain connect calls below would add a second connection on another call,
// and each tick or tab click would then be handled twice.
bool Form2::layoutEntryFields() {
    Frame16[1].setVisible(false);
    Frame49[0].setGeometryTwips(200, 1500, 4200, 3600);
    Frame49[0].setVisible(false);
    Label22[2].setGeometryTwips(60, 60, 4080, 270);
    Label22[0].setGeometryTwips(60, 390, 1800, 270);
    Label22[1].setGeometryTwips(1920, 390, 1200, 270);
    Label22[4].setGeometryTwips(3600, 390, 480, 270);
    Label22[4].setCaption("↑↓");
    for (auto* table : {&Text10, &Text14}) {
        const bool chest = table == &Text10;
        // table and chest are locals of the loop, so the handlers capture them by value; a
        // reference would dangle once the loop ends.
        table->connectEach(&platform::TextBox::GotFocus,
                           [this, table](int i) { Borg_GotFocus(*table, i); });
        table->connectEach(&platform::TextBox::KeyPress,
                           [this](int i, int& ascii) { Borg_KeyPress(i, ascii); });
        table->connectEach(
            &platform::TextBox::KeyDown,
            [this, table, chest](int i, int& code, int) { Borg_KeyDown(*table, chest, i, code); });
        table->connectEach(&platform::TextBox::LostFocus,
                           [this, table](int i) { Borg_LostFocus(*table, i); });
        table->connectEach(&platform::TextBox::Click,
                           [this, chest](int i) { Borg_Click(chest, i); });
    }
    connect(Timer21, &platform::Timer::Tick, this, &Form2::Timer21_Timer);
    connect(SSTab2, &platform::SSTab::Click, this, &Form2::SSTab2_Click);
    connectPickFields();
    return true;
}

// The timer handler knows only an index, so the table is told from which frame is visible:
// Frame16(0) means the chest.
platform::ControlArray<platform::TextBox>& Form2::Borg_Visible_Table() {
    return Frame16[0].visible() ? Text10 : Text14;
}

void Form2::Borg_GotFocus(platform::ControlArray<platform::TextBox>& table, int Index) {
    g_Borg_Edit_Index = Index;
    // The old text has to be stored before the box is emptied, because Borg_LostFocus restores
    // from it.
    g_Focus_Text = table[Index].text().trimmed();
    table[Index].setText(QString());
    table[Index].setBackColor(kFocusColour);
}

void Form2::Borg_KeyPress(int Index, int& KeyAscii) {
    // Enter has already moved the focus on: the character belongs to the box now being filled.
    Borg_Key_Index = KeyAscii == kEnter ? g_Borg_Edit_Index : Index;
    if (!borg::keyPasses(KeyAscii)) {
        KeyAscii = 0;
        platform::Beep();
    }
    // The key is not in the box yet, as it can still be cancelled above, so the text is checked
    // later. Each key restarts the wait, and quick typing ends in one check.
    Timer21->restart(100);
}

void Form2::Timer21_Timer() {
    Timer21->setEnabled(false);
    platform::TextBox& box = Borg_Visible_Table()[Borg_Key_Index];
    if (borg::delayedRejects(box.text(), scaleTop())) {
        refuse(box);
    }
}

void Form2::Borg_KeyDown(platform::ControlArray<platform::TextBox>& table, bool chest, int Index,
                         int& KeyCode) {
    if (KeyCode == kEnter) {
        Borg_Enter(table, Index);
        return;
    }
    // At key down the text holds only what was typed before this key. The leg table skips this
    // check and is judged by Timer21 and Enter.
    if (chest && borg::keyDownRejects(table[Index].text(), scaleTop())) {
        refuse(table[Index]);
    }
}

void Form2::Borg_Enter(platform::ControlArray<platform::TextBox>& table, int Index) {
    const borg::EnterCheck check = borg::enterCheck(table[Index].text(), g_Focus_Text, scaleTop());
    if (!check.accepted) {
        refuse(table[Index]);
        return;
    }
    table[Index].setText(check.text);

    const borg::Blocks blocks = phaseBlocks();
    const int from = g_Borg_Edit_Index;
    // contains comes first so that the last box does not index past the table.
    const bool nextOpen = table.contains(from + 1) && table[from + 1].enabled();
    const borg::Move move = borg::moveOn(from, nextOpen, blocks);
    if (move.leave != borg::Leave::None) {
        Frame49[0].setVisible(false);
        if (move.leave == borg::Leave::ToPatient) {
            Text2[0].setFocus();
        } else {
            Text12[0].setFocus();
        }
        return;
    }
    g_Borg_Edit_Index = move.box;
    // The asterisk marks the value as confirmed and must be set before setFocus: the old box's
    // Borg_LostFocus sees it and keeps the text, then Borg_GotFocus replaces it with the next
    // box's text.
    g_Focus_Text = QStringLiteral("*");
    if (borg::inBlock(move.box, blocks)) {
        table[move.box].setFocus();
    }
}

// A box showing 3 is emptied on focus; if 5 is typed and the box is left without Enter, the 3
// comes back.
void Form2::Borg_LostFocus(platform::ControlArray<platform::TextBox>& table, int Index) {
    if (g_Focus_Text != QStringLiteral("*")) {
        // Enter that leaves the table returns before the asterisk is set, so the box at post + 49
        // keeps any text it holds. With 3 post-rest steps that is box 52.
        const bool lastAccepted =
            Index == phaseBlocks().post + 49 && !table[Index].text().isEmpty();
        if (!lastAccepted) {
            table[Index].setText(g_Focus_Text.trimmed());
        }
    }
    table[Index].setBackColor(platform::syscolor::kWindowBackground);
}

void Form2::Borg_Click(bool chest, int Index) {
    Label22[2].setCaption(chest ? "［ 胸部 修正ボルグ値 入力支援ウインドウ ］"
                                : "［ 下肢部 修正ボルグ値 入力支援ウインドウ ］");
    for (const int i : {0, 1, 2}) {
        Label22[i].setForeColor(chest ? kChestColour : kLegColour);
    }
    Borg_Window_Place = 1;
    Frame49[0].setVisible(true);
    const borg::PhaseCaption caption = borg::phaseCaption(Index, phaseBlocks());
    // An index without a phase leaves the captions of the previous click standing.
    if (!caption.phase.isEmpty()) {
        Label22[0].setCaption(caption.phase);
        Label22[1].setCaption(caption.minute);
    }
}
