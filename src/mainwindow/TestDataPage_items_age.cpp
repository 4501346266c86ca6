#include "common/TestItemRules.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/KeyCodes.h"

namespace {
using platform::keys::kEnter;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
}  // namespace

namespace mainwindow {

// The age box takes whole numbers only; it has no focus highlight.
void TestDataPage::Text8_KeyPress(int& KeyAscii) {
    if (!testitems::ageKeyPasses(KeyAscii)) {
        KeyAscii = 0;
        platform::Beep();
    }
}

void TestDataPage::Text8_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter || KeyCode == kPageDown) {
        Text2[7].setFocus();
    } else if (KeyCode == kPageUp) {
        Text2[4].setFocus();
    }
}

}  // namespace mainwindow
