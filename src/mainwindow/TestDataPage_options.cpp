#include "common/MainWindowGlobals.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ShownTest.h"

namespace {

constexpr std::uint32_t kFocusedCaption = 8421631;
constexpr std::uint32_t kOxygenCaption = 128;
using platform::keys::kEnter;

}  // namespace

namespace mainwindow {

// Oxygen in use opens the flow box; without it the box keeps its text but takes none.
void TestDataPage::Option7_Click(int Index) {
    g_O2_Use = Index == 1 ? 1 : 0;
    Text11[1].setBackColor(g_O2_Use == 1 ? platform::syscolor::kWindowBackground
                                         : platform::syscolor::kButtonFace);
    Text11[1].setEnabled(g_O2_Use == 1);
}

void TestDataPage::Option7_GotFocus(int Index) {
    for (const auto& [i, option] : Option7) {
        option->setForeColor(i == Index ? kFocusedCaption : kOxygenCaption);
    }
}

void TestDataPage::Option7_KeyDown(int /*Index*/, int KeyCode) {
    if (KeyCode != kEnter) {
        return;
    }
    if (Text11[1].enabled()) {
        Text11[1].setFocus();
    } else {
        Text9[3].setFocus();
    }
}

void TestDataPage::Option7_LostFocus() {
    for (const auto& [i, option] : Option7) {
        option->setForeColor(kOxygenCaption);
    }
}

// Arriving at an era option, by any way, starts the birth date afresh in that calendar.
void TestDataPage::SSOption1_GotFocus(int Index) {
    for (const auto& [i, option] : SSOption1) {
        option->setForeColor(platform::syscolor::kButtonText);
    }
    for (const int i : {2, 3, 4}) {
        Text2[i].setText(QString());
    }
    Text8->setText(QString());
    g_Birth_Era = Index;
}

void TestDataPage::SSOption1_KeyDown(int KeyCode) {
    if (KeyCode == kEnter) {
        Text2[2].setFocus();
    }
}

void TestDataPage::SSOption1_LostFocus() {
    for (const auto& [i, option] : SSOption1) {
        option->setForeColor(platform::syscolor::kButtonText);
    }
}

// The choice that follows a setting by the program only lowers the flag.
void TestDataPage::SSOption2_Click(int Index) {
    if (g_Sex_Set_By_Code == 1) {
        g_Sex_Set_By_Code = 0;
        return;
    }
    g_Sex = Index;
    Yosoku_Walk_distance();
}

void TestDataPage::SSOption2_GotFocus(int Index) {
    for (const auto& [i, option] : SSOption2) {
        option->setForeColor(i == Index ? kFocusedCaption : platform::syscolor::kButtonText);
    }
}

void TestDataPage::SSOption2_KeyDown(int KeyCode) {
    if (KeyCode != kEnter) {
        return;
    }
    if (SSOption1.contains(g_Birth_Era)) {
        SSOption1[g_Birth_Era].setFocus();
    }
    Yosoku_Walk_distance();
}

void TestDataPage::SSOption2_LostFocus() {
    for (const auto& [i, option] : SSOption2) {
        option->setForeColor(platform::syscolor::kButtonText);
    }
}

}  // namespace mainwindow
