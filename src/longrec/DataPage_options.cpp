#include <cstdint>

#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/TestItemRules.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using longrec::DataPage;

namespace {

using platform::keys::kEnter;
constexpr int kForm22PageUp = 33;
constexpr int kForm22PageDown = 34;
constexpr std::uint32_t kForm22FocusedSex = 0x8080FF;

}  // namespace

// Arriving at an era option, by any way, starts the birth date afresh in that calendar.
void DataPage::SSOption1_GotFocus(int Index) {
    for (const auto& [i, option] : SSOption1) {
        option->setForeColor(platform::syscolor::kButtonText);
    }
    for (const int i : {2, 3, 4}) {
        Text2[i].setText(QString());
    }
    Text8->setText(QString());
    g_Birth_Era = Index;
}

void DataPage::SSOption1_KeyDown(int /*Index*/, int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter) {
        Text2[2].setFocus();
    }
}

void DataPage::SSOption1_LostFocus(int /*Index*/) {
    for (const auto& [i, option] : SSOption1) {
        option->setForeColor(platform::syscolor::kButtonText);
    }
}

// The choice that follows a setting by another window only lowers the flag. The loading's
// choice has no patient to work a reference for; a recompute then would only answer an Enter
// made in the main window's distance box with this window's warning.
void DataPage::SSOption2_Click(int Index) {
    if (g_Sex_Set_By_Code == 1) {
        g_Sex_Set_By_Code = 0;
        return;
    }
    g_Sex = Index;
    if (!f.isLoading()) {
        Yosoku_Walk_distance22();
    }
}

void DataPage::SSOption2_GotFocus(int Index) {
    for (const auto& [i, option] : SSOption2) {
        option->setForeColor(i == Index ? kForm22FocusedSex : platform::syscolor::kButtonText);
    }
}

void DataPage::SSOption2_KeyDown(int /*Index*/, int& KeyCode, int /*Shift*/) {
    if (KeyCode != kEnter) {
        return;
    }
    if (SSOption1.contains(g_Birth_Era)) {
        SSOption1[g_Birth_Era].setFocus();
    }
    Yosoku_Walk_distance22();
}

void DataPage::SSOption2_LostFocus(int /*Index*/) {
    for (const auto& [i, option] : SSOption2) {
        option->setForeColor(platform::syscolor::kButtonText);
    }
}

// A typed age goes unchecked into the reference distance and the record.
void DataPage::Text8_KeyPress(int& KeyAscii) {
    if (!testitems::ageKeyPasses(KeyAscii)) {
        KeyAscii = 0;
        platform::Beep();
    }
}

void DataPage::Text8_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter || KeyCode == kForm22PageDown) {
        Text2[7].setFocus();
    } else if (KeyCode == kForm22PageUp) {
        Text2[4].setFocus();
    }
}

void DataPage::Text3_GotFocus(int Index) {
    Text3[Index].setBackColor(mainwindow::kFieldFocusColour);
}

// Enter tidies the ends of the comment (the box still breaks the line); typing marks it again.
void DataPage::Text3_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    platform::TextBox& box = Text3[Index];
    if (KeyCode != kEnter) {
        box.setBackColor(mainwindow::kFieldFocusColour);
        return;
    }
    const QString trimmed = store::trimBlanks(box.text());
    if (trimmed != box.text()) {
        box.setText(trimmed);
        box.setSelStart(static_cast<int>(trimmed.size()));
    }
    box.setBackColor(platform::syscolor::kWindowBackground);
}

void DataPage::Text3_LostFocus(int Index) {
    Text3[Index].setBackColor(platform::syscolor::kWindowBackground);
}
