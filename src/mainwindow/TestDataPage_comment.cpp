#include "common/CommentBoxKeys.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"

namespace mainwindow {

void TestDataPage::Text3_GotFocus(int Index) {
    common::commentGotFocus(Text3[Index]);
}

void TestDataPage::Text3_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    common::commentKeyDown(Text3[Index], KeyCode);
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

}  // namespace mainwindow
