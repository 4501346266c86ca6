/*
 * Fills the three-line box in three ways: a question with yes, no and cancel, a notice with OK
 * alone, and a yes/no question. The storemessages functions forward to the box that Forms hands
 * out. Every member sets the visibility of all three buttons, since the previous use may have left
 * another set showing. The questions clear g_Ms_Result before the modal show and read it
 * afterwards.
 */
#include "common/StoreMessages.h"

#include "common/EventFlags.h"
#include "common/MS_Form5.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

// A box that a button unloads is not touched after its modal show.
int MS_Form5::askThree(const QString& caption, const std::array<QString, 3>& lines) {
    setCaption(caption);
    for (int i = 0; i < 3; ++i) {
        Ms_bun[i].setCaption(lines[std::size_t(i)]);
    }
    はい->setCaption(QStringLiteral("はい"));
    キャンセル->setCaption(QStringLiteral("キャンセル"));
    いいえ->setCaption(QStringLiteral("いいえ"));
    for (platform::SSCommand* button : {はい, キャンセル, いいえ}) {
        button->setVisible(true);
    }
    g_Ms_Result = 0;
    platform::Beep();
    showForm(true);
    platform::DoEvents();
    // The click may have unloaded the box, so its state is asked first, and it is reached through
    // Forms instead of this object's own members. If still loaded, it goes back to two buttons.
    if (Forms::MS_Form5_Loaded()) {
        Forms::MS_Form5().いいえ->setVisible(false);
    }
    return g_Ms_Result;
}

void MS_Form5::notifyThreeLines(const QString& caption, const std::array<QString, 3>& lines) {
    setCaption(caption);
    for (int i = 0; i < 3; ++i) {
        Ms_bun[i].setCaption(lines[std::size_t(i)]);
    }
    // はい serves as the OK button; the notice returns nothing, so its answer is not passed on.
    はい->setCaption(QStringLiteral("OK"));
    はい->setVisible(true);
    いいえ->setCaption(QStringLiteral("いいえ"));
    いいえ->setVisible(false);
    キャンセル->setCaption(QStringLiteral("キャンセル"));
    キャンセル->setVisible(false);
    platform::Beep();
    showForm(true);
}

int MS_Form5::askYesNoThree(const QString& caption, const std::array<QString, 3>& lines) {
    setCaption(caption);
    for (int i = 0; i < 3; ++i) {
        Ms_bun[i].setCaption(lines[std::size_t(i)]);
    }
    はい->setCaption(QStringLiteral("はい"));
    はい->setVisible(true);
    // The cancel button plays "no" here and the real いいえ button stays hidden, so "no" returns 0,
    // not the 2 that askThree gives for it.
    キャンセル->setCaption(QStringLiteral("いいえ"));
    キャンセル->setVisible(true);
    いいえ->setCaption(QStringLiteral("いいえ"));
    いいえ->setVisible(false);
    g_Ms_Result = 0;
    platform::Beep();
    showForm(true);
    platform::DoEvents();
    return g_Ms_Result;
}

int storemessages::askThree(const QString& caption, const std::array<QString, 3>& lines) {
    return Forms::MS_Form5().askThree(caption, lines);
}

void storemessages::notifyThreeLines(const QString& caption, const std::array<QString, 3>& lines) {
    Forms::MS_Form5().notifyThreeLines(caption, lines);
}

int storemessages::askYesNoThree(const QString& caption, const std::array<QString, 3>& lines) {
    return Forms::MS_Form5().askYesNoThree(caption, lines);
}
