/*
 * Fills the two-line box for the store's questions and notices and shows it modally. The
 * storemessages functions at the end forward to the box that Forms hands out, and the members set
 * its texts and buttons. Since the box is shared between these uses, each member sets the captions
 * and the visibility of both buttons anew. Answers come back through g_Ms_Result, which can still
 * be read when the box itself is gone.
 */
#include "common/StoreMessages.h"

#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/TestDataCheck.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

// The boxes' own fillings: the captions and buttons each question or notice shows. A box that a
// button unloads is not touched after its modal show.
int MS_Form2::ask(const QString& caption, const QString& line0, const QString& line1) {
    setCaption(caption);
    Ms_bun[0].setCaption(line0);
    Ms_bun[1].setCaption(line1);
    はい->setCaption(QStringLiteral("はい"));
    // The cancel button carries the caption "いいえ" here, so a "no" comes back as 0, the same as a
    // cancel elsewhere.
    キャンセル->setCaption(QStringLiteral("いいえ"));
    はい->setVisible(true);
    キャンセル->setVisible(true);
    はい->setEnabled(true);
    キャンセル->setEnabled(true);
    platform::Beep();
    showForm(true);
    // Pending events are handled before the caller goes on, here and in the other two members.
    platform::DoEvents();
    return g_Ms_Result;
}

void MS_Form2::notifyTwoLines(const QString& caption, const QString& line0, const QString& line1) {
    setCaption(caption);
    Ms_bun[0].setCaption(line0);
    Ms_bun[1].setCaption(line1);
    はい->setCaption(QStringLiteral("OK"));
    はい->setVisible(true);
    キャンセル->setCaption(QStringLiteral("いいえ"));
    // A notice leaves this button hidden; ask and askSaveChanges make it visible again.
    キャンセル->setVisible(false);
    platform::Beep();
    showForm(true);
    platform::DoEvents();
}

int MS_Form2::askSaveChanges(const QString& fieldLabel) {
    setCaption(QStringLiteral("  保 存"));
    Ms_bun[0].setCaption(mainwindow::changeQuestion(fieldLabel));
    // The question takes one line, so the second is emptied; otherwise the text of an earlier
    // message could remain under it.
    Ms_bun[1].setCaption(QString());
    キャンセル->setVisible(true);
    キャンセル->setEnabled(true);
    キャンセル->setCaption(QStringLiteral("キャンセル"));
    はい->setVisible(true);
    はい->setCaption(QStringLiteral("はい"));
    platform::Beep();
    showForm(true);
    platform::DoEvents();
    return g_Ms_Result;
}

int storemessages::ask(const QString& caption, const QString& line0, const QString& line1) {
    return Forms::MS_Form2().ask(caption, line0, line1);
}

void storemessages::notifyTwoLines(const QString& caption, const QString& line0,
                                   const QString& line1) {
    Forms::MS_Form2().notifyTwoLines(caption, line0, line1);
}

int storemessages::askSaveChanges(const QString& fieldLabel) {
    return Forms::MS_Form2().askSaveChanges(fieldLabel);
}
