#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

using platform::keys::kEnter;

// Trims the box's text keeping the caret where it was in the text, so the line break that
// follows Enter lands where the operator typed it.
void trimAtCaret(platform::TextBox& box) {
    const QString text = box.text();
    const QString trimmed = trimBlanks(text);
    if (trimmed == text) {
        return;
    }
    const int leading = static_cast<int>(text.indexOf(trimmed));
    const int caret = box.selStart() - leading;
    box.setText(trimmed);
    box.setSelStart(qBound(0, caret, static_cast<int>(trimmed.size())));
}

void commentGotFocus(platform::TextBox& box) {
    g_Focus_Text = trimBlanks(box.text());
    box.setBackColor(mainwindow::kFieldFocusColour);
}

void commentKeyDown(platform::TextBox& box, int keyCode) {
    if (keyCode != kEnter) {
        box.setBackColor(mainwindow::kFieldFocusColour);
        return;
    }
    g_Focus_Text = QStringLiteral("*");
    trimAtCaret(box);
    box.setBackColor(platform::syscolor::kWindowBackground);
}

}  // namespace

namespace mainwindow {

void TestDataPage::Text3_GotFocus(int Index) {
    commentGotFocus(Text3[Index]);
}

void TestDataPage::Text3_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    commentKeyDown(Text3[Index], KeyCode);
}

// Leaving a display box rebuilds its store from both boxes of the pair; only one of them holds
// the comment at a time.
void TestDataPage::Text3_LostFocus(int Index) {
    Text3[Index].setBackColor(platform::syscolor::kWindowBackground);
    if (Index == 1 || Index == 3) {
        Text3[4].setText(Text3[1].text() + Text3[3].text());
    } else if (Index == 2 || Index == 5) {
        Text3[6].setText(Text3[2].text() + Text3[5].text());
    }
}

void TestDataPage::Text4_GotFocus() {
    commentGotFocus(*f.Text4());
}

void TestDataPage::Text4_KeyDown(int& KeyCode, int /*Shift*/) {
    commentKeyDown(*f.Text4(), KeyCode);
}

void TestDataPage::Text4_LostFocus() {
    f.Text4()->setBackColor(platform::syscolor::kWindowBackground);
}

}  // namespace mainwindow
