#include "live/Form7.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "live/CommentStamp.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

PEDION_DEFINE_FORM(Form7)

namespace {

constexpr int kLargestListFont = 20;

}  // namespace

Form7::Form7() {
    layoutControls();
    connectHandlers();
}

// Every opening centres the window and shows the list folded at its largest font; the time
// input and the font choice keep their state.
void Form7::Form_Activate() {
    centre();
    if (listUnfolded()) {
        List_Fold();
    }
    List1->setFontSize(kLargestListFont);
}

// Closing by the window frame only hides the window, as "閉じる" does: the comment text and
// its marks must last until the measurement is saved.
void Form7::Form_QueryUnload(int& cancel, int mode) {
    if (mode == FromControlMenu) {
        cancel = 1;
        hideForm();
    }
}

bool Form7::listUnfolded() const {
    return List1->backColor() != platform::syscolor::kWindowBackground;
}

void Form7::List_Fold() {
    List1->setBackColor(platform::syscolor::kWindowBackground);
    List1->setHeightTwips(static_cast<int>(Line4->y2() - Line4->y1()));
}

void Form7::List_Unfold() {
    List1->setBackColor(kEditColour);
    List1->setHeightTwips(static_cast<int>(Line3->y2() - Line3->y1()));
    List1->raise();
}

void Form7::Text1_Edit() {
    Text1->setBackColor(kEditColour);
    Text1->setFocus();
}

// The Enter a confirmation needs arrives as a key press once the running handler has returned,
// as if typed: it confirms the comment, then breaks the line.
void Form7::Enter_Post() {
    QWidget* target = Text1->focusProxy() != nullptr ? Text1->focusProxy() : Text1;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                      Qt::NoModifier, QStringLiteral("\r")));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return,
                                                      Qt::NoModifier, QStringLiteral("\r")));
}

void Form7::Comment_Slot_Take() {
    live::commentSlotFill(g_Comment_Time, g_Live_Sample_No - g_Window_First);
}

QString Form7::Stamp() {
    return live::commentStamp(g_Live_Phase, g_Live_Sample_No - g_Window_First, g_Pre_Rest_Steps,
                              g_Walk_Steps);
}
