/*
 * Runs the comment frame, in which the pick list List1 and the entered text Text1 take turns.
 * Menu_Comment opens and closes the frame, Menu_Comment_List swaps the two views, and List1_Click
 * moves a picked line into the text and, if stamped, marks the graph. Picking works only during a
 * run, which runUnderWay reads from a button's caption.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <cmath>

#include "common/RtLogGlobals.h"
#include "common/StoreMessages.h"
#include "live/CommentStamp.h"
#include "live/RtComment.h"
#include "live/form5.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "store/ShownTest.h"

namespace {

constexpr int kCommentEditColour = 12640511;
constexpr int kEnteredCommentColour = 32768;

}  // namespace

// Any caption but this exact one, inner space included, counts as a running test, so a change to
// the button's wording has to be made here too.
bool form5::runUnderWay() const {
    return SSPanel9[0].caption() != QStringLiteral("開 始");
}

bool form5::Menu_Comment() {
    SSPanel11[6].setEnabled(false);
    Text1->setLocked(false);
    Frame3[3].setVisible(false);
    if (Frame6->visible()) {
        SSPanel4[1].setCaption(QStringLiteral("コメント"));
        SSPanel11[2].setCaption(QStringLiteral("コメント"));
        SSPanel11[2].setForeColor(0);
        Frame6->setVisible(false);
        SSPanel1->setVisible(true);
        List1->setBackColor(platform::syscolor::kWindowBackground);
        return true;
    }
    // Before a run the frame still opens for reading the list, but the stamp box Check3 and the
    // two menu items stay disabled.
    const bool running = runUnderWay();
    SSPanel11[8].setEnabled(running);
    SSPanel11[6].setEnabled(running);
    Check3->setEnabled(running);
    SSPanel4[1].setCaption(QStringLiteral("歩行中コメントリスト一覧"));
    List1->setVisible(true);
    Text1->setVisible(false);
    koumokumei_Reset();
    for (int i : {0, 1, 3}) {
        SSPanel11[i].setForeColor(0);
    }
    placeOverRunArea(*Frame6);
    Frame6->setVisible(true);
    Frame7->setVisible(false);
    List2->setVisible(false);
    return true;
}

bool form5::Menu_Comment_List() {
    if (List1->visible()) {
        Text1->setForeColor(kEnteredCommentColour);
        Text1->setBackColor(platform::syscolor::kWindowBackground);
        SSPanel4[1].setCaption(QStringLiteral("選択済コメント一覧"));
        List1->setVisible(false);
        Text1->setVisible(true);
        // Locked while shown as the list of entered comments; going back to the pick list or
        // toggling the frame unlocks it.
        Text1->setLocked(true);
        SSPanel11[6].setEnabled(true);
    } else {
        List1->setForeColor(0);
        SSPanel4[1].setCaption(QStringLiteral("歩行中コメントリスト一覧"));
        List1->setVisible(true);
        Text1->setVisible(false);
        Text1->setLocked(false);
        SSPanel11[6].setEnabled(false);
    }
    return true;
}

bool form5::Menu_Comment_Clear() {
    // Any answer other than 1 leaves everything as it was. Text, seconds and graph positions are
    // cleared together so that no mark outlives its comment.
    if (storemessages::ask(QStringLiteral(" コメントクリア"),
                           QStringLiteral("[ 　選択済コメント一覧をオールクリアします。  ]　 "),
                           QString()) != 1) {
        return true;
    }
    g_Comment_Time.fill(0);
    g_RT_Comment_Sec.fill(0);
    Text1->setText(QString());
    return true;
}

// A picked comment goes in at the caret; stamped, it also marks the graph at the run's progress.
void form5::List1_Click() {
    if (!runUnderWay()) {
        return;
    }
    Text1->setVisible(true);
    const bool stamped = Check3->value() == 1;
    const QString item = List1->list(List1->listIndex());
    Text1->setSelText(live::rtCommentLine(m_Phase, m_Phase_Elapsed_Text, item, stamped));
    // The test on m_Total_Min also guards the division. On a graph 1200 wide, 300 s into a 10
    // minute run gives 1200 * 300 / 600 = 600.
    if (stamped && m_Total_Min > 0) {
        const double t = borgRunSec() * m_Time_Scale;
        const double x = VSDraw1->scaleWidth() * t / (m_Total_Min * 60.0);
        live::commentSlotFill(g_Comment_Time, static_cast<long>(std::nearbyint(x)));
    }
    List1->setBackColor(platform::syscolor::kWindowBackground);
    // The Enter key ends the line in the box as typing would.
    QWidget* target = Text1->focusProxy() != nullptr ? Text1->focusProxy() : Text1;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Posted events belong to Qt's queue, which deletes them, so they must be created with
        // new. They wait there until the pump below, while the frame is still shown.
        QCoreApplication::postEvent(
            target, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
    }
    Text1->setBackColor(kCommentEditColour);
    Text1->setFocus();
    platform::DoEvents();
    Frame6->setVisible(false);
}
