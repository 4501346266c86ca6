/*
 * Fills the four-line box, shows it modally and returns the answer, either as a question or,
 * without the cancel button, as a plain notice.
 */
#include "common/StoreMessages.h"

#include "common/EventFlags.h"
#include "common/MS_Form4.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

int MS_Form4::showFourLines(const QString& caption, const std::array<QString, 4>& lines,
                            bool withCancel) {
    setCaption(caption);
    for (int i = 0; i < 4; ++i) {
        Label1[i].setCaption(lines[std::size_t(i)]);
    }
    キャンセル->setCaption(QStringLiteral("キャンセル"));
    // Set on every call, because the previous message may have left the button in the other state.
    キャンセル->setVisible(withCancel);
    キャンセル->setEnabled(true);
    はい->setCaption(QStringLiteral("OK"));
    はい->setVisible(true);
    // Cleared before the show, so an answer left from another box is not returned.
    g_Ms_Result = 0;
    platform::Beep();
    showForm(true);
    return g_Ms_Result;
}

int storemessages::showFourLines(const QString& caption, const std::array<QString, 4>& lines,
                                 bool withCancel) {
    return Forms::MS_Form4().showFourLines(caption, lines, withCancel);
}
