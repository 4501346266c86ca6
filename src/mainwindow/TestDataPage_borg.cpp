/*
 * Runs entry into the two per-minute Borg tables, chest (Text10) and leg (Text14), and opens their
 * support window. A box is emptied when it takes the focus, its old text waits in g_Focus_Text,
 * and leaving puts that text back unless Enter or a value button has confirmed a new value. The
 * mark "*" in g_Focus_Text is what tells a confirmed move from a plain exit, so it must be set
 * before the focus moves. g_Borg_Edit_Index names the box being filled. The value rules and the
 * step to the next minute come from the borg functions, which get the current phase lengths and
 * scale with each call.
 */
#include <cmath>

#include "common/BorgEntryRules.h"
#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/TestDataCheck.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ParamGlobals.h"

using mainwindow::trimBlanks;

namespace {

// One colour per table, used for the table's caption and for the support window's captions and
// lines, so the window shows which table it is filling.
constexpr std::uint32_t kChestColour = 0x80;
constexpr std::uint32_t kLegColour = 0xC00000;
using platform::keys::kEnter;
// Positions in twips. Minute m starts at 1260 + m * 350; boxes are 330 wide, which leaves a gap of
// 20. Minute 25 ends at 10340, inside the frame's 10800. The third row ends at 930 + 2 * 360 + 300
// = 1950, inside the height of 2040.
constexpr int kFirstColumn = 1260;
constexpr int kColumnStep = 350;
constexpr int kFirstRow = 930;
constexpr int kRowStep = 360;

// Read from the globals at every call and not kept, so a change of the protocol's steps counts
// from the next key or click.
borg::Blocks phaseBlocks() {
    return {g_Pre_Rest_Steps, g_Walk_Steps, g_Post_Rest_Steps};
}

int scaleTop() {
    return borg::scaleMax(g_Borg_Scale_Max);
}

void refuseBorgValue(platform::TextBox& box) {
    box.setText(QString());
    platform::Beep();
}

}  // namespace

namespace mainwindow {

void TestDataPage::layoutEntryFields() {
    layoutBorgTables();
    // The lambdas keep a pointer to the member array, which lives as long as the page. KeyPress
    // gets no table: its delayed check looks up the visible one later.
    for (auto* table : {&Text10, &Text14}) {
        const bool chest = table == &Text10;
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
    connect(Timer21, &platform::Timer::Tick, this, &TestDataPage::Timer21_Timer);
    connectPickFields();
}

// Both tables alike: the minutes 0 to 25 across, one row per phase. Box 75 belongs to no minute
// and never takes a value. The column of minute 13 shows only in the maximized window.
void TestDataPage::layoutBorgTables() {
    const char* captions[] = {" （通常 ）", "（下肢 ）"};
    const char* phases[] = {"歩行前安静", "歩行テスト", "歩行後安静"};
    for (int t = 0; t <= 1; ++t) {
        platform::Frame& frame = Frame16[t];
        frame.setGeometryTwips(60, 60, 10800, 2040);
        frame.setCaption(QString::fromUtf8(captions[t]));
        frame.setForeColor(t == 0 ? kChestColour : kLegColour);
        for (int minute = 0; minute <= 25; ++minute) {
            auto* label = new platform::Label(&frame);
            label->setGeometryTwips(kFirstColumn + minute * kColumnStep, 690, 330, 210);
            label->setAlignment(platform::Label::AlignCenter);
            label->setCaption(QString::number(minute));
        }
        for (int row = 0; row <= 2; ++row) {
            auto* label = new platform::Label(&frame);
            label->setGeometryTwips(120, kFirstRow + row * kRowStep + 30, 1080, 240);
            label->setCaption(QString::fromUtf8(phases[row]));
        }
    }
    // Both frames have the same place and size, so one at a time is shown, the chest table first.
    // Borg_Visible_Table relies on this.
    Frame16[1].setVisible(false);
    for (auto* table : {&Text10, &Text14}) {
        for (int k = 0; k <= 75; ++k) {
            platform::TextBox& box = (*table)[k];
            // The first row holds minutes 0 to 24, the other two start at minute 1, hence the
            // offsets 24 and 49. Box 30 is in row 1 at minute 30 - 24 = 6, so at x 1260 + 6 * 350
            // = 3360 and y 1290. Box 50 is minute 1 of the last row.
            const int row = k < 25 ? 0 : (k < 50 ? 1 : 2);
            const int minute = k - (row == 0 ? 0 : (row == 1 ? 24 : 49));
            box.setGeometryTwips(kFirstColumn + minute * kColumnStep, kFirstRow + row * kRowStep,
                                 330, 300);
            box.setAlignment(platform::TextBox::AlignCenter);
            // Boxes 13, 37 and 62 are minute 13 of the three rows: 37 - 24 and 62 - 49 both give
            // 13.
            box.setVisible(k != 13 && k != 37 && k != 62 && k != 75);
        }
        (*table)[75].setEnabled(false);
    }
}

platform::ControlArray<platform::TextBox>& TestDataPage::Borg_Visible_Table() {
    return Frame16[0].visible() ? Text10 : Text14;
}

void TestDataPage::Borg_GotFocus(platform::ControlArray<platform::TextBox>& table, int Index) {
    Borg_Scale_Buttons();
    g_Borg_Edit_Index = Index;
    // The old text must be saved before the box is emptied; Borg_LostFocus has no other source to
    // restore it from.
    g_Focus_Text = trimBlanks(table[Index].text());
    table[Index].setText(QString());
    table[Index].setBackColor(mainwindow::kFieldFocusColour);
}

void TestDataPage::Borg_KeyPress(int Index, int& KeyAscii) {
    // Enter has already moved the focus on: the character belongs to the box now being filled.
    Borg_Key_Index = KeyAscii == kEnter ? g_Borg_Edit_Index : Index;
    if (!borg::keyPasses(KeyAscii)) {
        KeyAscii = 0;
        platform::Beep();
    }
    // At this point the character is not in the box yet, so its value cannot be judged here. Each
    // key restarts the 100 ms, and the check runs once typing pauses.
    Timer21->restart(100);
}

void TestDataPage::Timer21_Timer() {
    // Switched off first, so one key leads to one check and not to a repeating one.
    Timer21->setEnabled(false);
    platform::TextBox& box = Borg_Visible_Table()[Borg_Key_Index];
    if (borg::delayedRejects(box.text(), scaleTop())) {
        refuseBorgValue(box);
    }
}

void TestDataPage::Borg_KeyDown(platform::ControlArray<platform::TextBox>& table, bool chest,
                                int Index, int& KeyCode) {
    if (KeyCode == kEnter) {
        Borg_Enter(table, Index);
        return;
    }
    // The text tested is the one from before this key. The key itself is not swallowed and still
    // reaches the box after a refusal. Leg boxes skip this test and have the delayed one.
    if (chest && borg::keyDownRejects(table[Index].text(), scaleTop())) {
        refuseBorgValue(table[Index]);
    }
}

void TestDataPage::Borg_Enter(platform::ControlArray<platform::TextBox>& table, int Index) {
    const borg::EnterCheck check = borg::enterCheck(table[Index].text(), g_Focus_Text, scaleTop());
    // After a refusal the focus stays and g_Focus_Text still holds the old text, so leaving the
    // box now brings the former value back.
    if (!check.accepted) {
        refuseBorgValue(table[Index]);
        return;
    }
    table[Index].setText(check.text);
    Borg_Move_On(table, false);
}

// From the box being filled to the next minute of the protocol, across the phases. Past the
// last recovery minute the support window closes; Enter then hands the focus on, a value
// button leaves it where it is.
void TestDataPage::Borg_Move_On(platform::ControlArray<platform::TextBox>& table, bool byButton) {
    const borg::Blocks blocks = phaseBlocks();
    const int from = g_Borg_Edit_Index;
    // The contains test comes first, so the last box of the array never leads to a lookup past its
    // end.
    const bool nextOpen = table.contains(from + 1) && table[from + 1].enabled();
    const borg::Move move = borg::moveOn(from, nextOpen, blocks);
    if (move.leave != borg::Leave::None) {
        Frame49[0].setVisible(false);
        if (byButton) {
            return;
        }
        if (move.leave == borg::Leave::ToPatient) {
            Text2[0].setFocus();
        } else {
            Text12[0].setFocus();
        }
        return;
    }
    g_Borg_Edit_Index = move.box;
    // Must come before setFocus below: the box being left then sees the mark and keeps its new
    // value. Borg_GotFocus of the next box replaces the mark with that box's own text.
    g_Focus_Text = QStringLiteral("*");
    if (!borg::inBlock(move.box, blocks)) {
        return;
    }
    table[move.box].setFocus();
    if (byButton) {
        const borg::PhaseCaption caption = borg::phaseCaption(move.box, blocks);
        f.Label22()[0].setCaption(caption.phase);
        f.Label22()[1].setCaption(caption.minute);
    }
}

void TestDataPage::Borg_LostFocus(platform::ControlArray<platform::TextBox>& table, int Index) {
    // Without the mark, typed text that was not confirmed is dropped: a box that held 3 shows 3
    // again.
    if (g_Focus_Text != QStringLiteral("*")) {
        // The move past the last recovery minute sets no mark, so that box is recognised by its
        // index. With 6 recovery minutes it is box 6 + 49 = 55, and its text stays if it is not
        // empty.
        const bool lastAccepted =
            Index == phaseBlocks().post + 49 && !table[Index].text().isEmpty();
        if (!lastAccepted) {
            table[Index].setText(trimBlanks(g_Focus_Text));
        }
    }
    table[Index].setBackColor(platform::syscolor::kWindowBackground);
}

// A click in a box opens the support window where it last stood, sized for the scale in use,
// with the box's phase and minute.
void TestDataPage::Borg_Click(bool chest, int Index) {
    f.Label22()[2].setCaption(chest ? "［ 胸部 修正ボルグ値 入力支援ウインドウ ］"
                                    : "［ 下肢部 修正ボルグ値 入力支援ウインドウ ］");
    const std::uint32_t colour = chest ? kChestColour : kLegColour;
    for (const int i : {0, 1, 2}) {
        f.Label22()[i].setForeColor(colour);
    }
    for (const auto& [i, line] : Line29) {
        line->setBorderColor(colour);
    }
    Borg_Window_Place = 1;
    if (g_Borg_Scale_Max == 0 || g_Borg_Scale_Max == 1) {
        const bool upper = g_Borg_Scale_Max == 1;
        for (int i = 12; i <= 21; ++i) {
            SSPanel19[i].setEnabled(upper);
            SSPanel19[i].setBevelInner(platform::SSPanel::Inset);
        }
        const platform::Line& bottom = Line29[upper ? 3 : 4];
        // The height is the line's lower end plus one percent, so the line stays visible: 3000
        // gives 3030. The lines must have been laid out before.
        Frame49[0].setHeightTwips(static_cast<int>(std::lround(bottom.y2() * 1.01)));
        Line29[4].setVisible(!upper);
    }
    Frame49[0].setVisible(true);
    Frame49[0].raise();
    const borg::PhaseCaption caption = borg::phaseCaption(Index, phaseBlocks());
    // With no phase for the box, the window keeps the captions it had.
    if (!caption.phase.isEmpty()) {
        f.Label22()[0].setCaption(caption.phase);
        f.Label22()[1].setCaption(caption.minute);
    }
}

}  // namespace mainwindow
