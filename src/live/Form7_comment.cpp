#include "common/MainWindowGlobals.h"
#include "live/Form7.h"

namespace {

const QString kStampJoin = QStringLiteral(" ： ");

}  // namespace

// A stock comment goes in at the caret, stamped while the time input is on.
void Form7::List1_Click() {
    const QString item = List1->list(List1->listIndex()).trimmed();
    const bool stamped = Check3->value() == 1;
    Text1->setSelText(stamped ? Stamp() + kStampJoin + item : item);
    if (stamped) {
        Comment_Slot_Take();
    }
    List_Fold();
    Enter_Post();
    Text1_Edit();
}

// The stamp for a comment to be typed goes at the end of the text; the caret follows it.
void Form7::Text1_DblClick() {
    if (Check3->value() == 1) {
        Text1->setText(Text1->text() + Stamp() + kStampJoin);
        Comment_Slot_Take();
        Timer15->setEnabled(true);
        Enter_Post();
    }
    Text1_Edit();
}

// Enter confirms the comment: the text is trimmed and a comment mark taken.
void Form7::Text1_KeyDown(int& KeyCode, int) {
    if (KeyCode != 13) {
        Text1->setBackColor(kEditColour);
        return;
    }
    g_Focus_Text = QStringLiteral("*");
    Text1->setText(Text1->text().trimmed());
    Text1->setBackColor(platform::syscolor::kWindowBackground);
    Comment_Slot_Take();
}

void Form7::Text1_GotFocus() {
    g_Focus_Text = Text1->text().trimmed();
    Text1->setBackColor(kEditColour);
}

void Form7::Text1_LostFocus() {
    Text1->setBackColor(platform::syscolor::kWindowBackground);
}

void Form7::Timer15_Timer() {
    Text1->setSelStart(Text1->text().size());
    Text1->setFocus();
    Timer15->setEnabled(false);
}
