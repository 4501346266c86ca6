#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TestItemRules.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

using platform::keys::kEnter;
constexpr int kImeNoControl = 0;
constexpr int kImeHiragana = 4;

bool numericItem(int item) {
    return item >= 1 && g_Free_Item_Kind[2 * (item - 1)] == 1;
}

void takeFocus(platform::TextBox& box) {
    g_Focus_Text = trimBlanks(box.text());
    box.setText(g_Focus_Text);
    box.setBackColor(mainwindow::kFieldFocusColour);
}

void filterKey(platform::TextBox& box, testitems::Keys keys, int& keyAscii) {
    if (!testitems::keyPasses(keys, keyAscii, box.text())) {
        keyAscii = 0;
        platform::Beep();
    }
}

}  // namespace

namespace mainwindow {

// A free item's kind may change with the parameters, so its box is set up on every arrival.
void TestDataPage::Text12_GotFocus(int Index) {
    const int item = testitems::freeItemOfBox(Index);
    if (item != 0) {
        Ime_Mode_Set(Text12[Index], numericItem(item) ? kImeNoControl : kImeHiragana);
        Text12[Index].setMaxLength(testitems::lengthLimit(Index));
    }
    takeFocus(Text12[Index]);
}

void TestDataPage::Text11_GotFocus(int Index) {
    takeFocus(Text11[Index]);
}

// The Enter character arrives here after Enter has moved the focus on; the number boxes refuse
// it, so Enter in them beeps once.
void TestDataPage::Text12_KeyPress(int Index, int& KeyAscii) {
    if (Index >= 6 && Index <= 9) {
        Text12[Index].setMaxLength(testitems::lengthLimit(Index));
    }
    const bool numeric = numericItem(testitems::freeItemOfBox(Index));
    filterKey(Text12[Index], testitems::boxKeys(Index, numeric), KeyAscii);
}

void TestDataPage::Text11_KeyPress(int Index, int& KeyAscii) {
    if (Index == 1) {
        filterKey(Text11[Index], testitems::Keys::Decimal, KeyAscii);
    }
}

// Enter trims the box, cuts what does not fit its record field and walks the chain; a target
// that cannot take the focus leaves it where it is.
void TestDataPage::Text12_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode != kEnter) {
        return;
    }
    platform::TextBox& box = Text12[Index];
    g_Focus_Text = QStringLiteral("*");
    box.setText(testitems::fitToByteLimit(box.text(), testitems::lengthLimit(Index)));
    const int next = testitems::nextBox(Index);
    QWidget* target = next == testitems::kToDiagnosis ? static_cast<QWidget*>(Combo15)
                                                      : static_cast<QWidget*>(&Text12[next]);
    // The next blood pressure may lie in the folded part of its frame: the frame opens to show it.
    if (target->isHidden() && target->parentWidget() == &f.Frame24()[5]) {
        f.Command14_Click();
    }
    target->setFocus();
}

void TestDataPage::Text11_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (Index != 1 || KeyCode != kEnter) {
        return;
    }
    g_Focus_Text = QStringLiteral("*");
    Text11[Index].setText(trimBlanks(Text11[Index].text()));
    Text9[3].setFocus();
}

void TestDataPage::Text12_LostFocus(int Index) {
    Text12[Index].setBackColor(platform::syscolor::kWindowBackground);
}

void TestDataPage::Text11_LostFocus(int Index) {
    Text11[Index].setBackColor(platform::syscolor::kWindowBackground);
}

}  // namespace mainwindow
