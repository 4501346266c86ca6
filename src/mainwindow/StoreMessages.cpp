/*
 * Asks and tells the user things through four shared message forms. Each function fills in the
 * captions, sets which buttons show, beeps, shows the form and, for a question, returns the answer
 * from g_Ms_Result. The forms are reused, so captions and visibility left by one message must be
 * set again by the next. The helpers at the end build the delete, copy and save questions on these
 * functions, where an answer of 1 means yes.
 */
#include "mainwindow/StoreMessages.h"

#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MS_Form5.h"
#include "mainwindow/TestDataCheck.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

namespace storemessages {

int ask(const QString& caption, const QString& line0, const QString& line1) {
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(caption);
    box.Ms_bun[0].setCaption(line0);
    box.Ms_bun[1].setCaption(line1);
    box.はい->setCaption(QStringLiteral("はい"));
    // The button named キャンセル serves as the "no" button here, so its caption differs from its name.
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    box.はい->setVisible(true);
    box.キャンセル->setVisible(true);
    box.はい->setEnabled(true);
    box.キャンセル->setEnabled(true);
    platform::Beep();
    box.showForm(true);
    platform::DoEvents();
    return g_Ms_Result;
}

void notify(const QString& caption, const QString& text) {
    MS_Form3& box = Forms::MS_Form3();
    box.setCaption(caption);
    box.Ms_bun->setCaption(text);
    box.はい->setCaption(QStringLiteral("OK"));
    box.はい->setVisible(true);
    platform::Beep();
    box.showForm(true);
    platform::DoEvents();
}

// Uses the same form as ask but hides its second button, leaving OK as the only choice; ask makes
// that button visible again.
void notifyTwoLines(const QString& caption, const QString& line0, const QString& line1) {
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(caption);
    box.Ms_bun[0].setCaption(line0);
    box.Ms_bun[1].setCaption(line1);
    box.はい->setCaption(QStringLiteral("OK"));
    box.はい->setVisible(true);
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    box.キャンセル->setVisible(false);
    platform::Beep();
    box.showForm(true);
    platform::DoEvents();
}

int showFourLines(const QString& caption, const std::array<QString, 4>& lines, bool withCancel) {
    MS_Form4& box = Forms::MS_Form4();
    box.setCaption(caption);
    for (int i = 0; i < 4; ++i) {
        box.Label1[i].setCaption(lines[std::size_t(i)]);
    }
    box.キャンセル->setCaption(QStringLiteral("キャンセル"));
    box.キャンセル->setVisible(withCancel);
    box.キャンセル->setEnabled(true);
    box.はい->setCaption(QStringLiteral("OK"));
    box.はい->setVisible(true);
    // Cleared before showing, so an earlier answer cannot pass for this one: 0 comes back if
    // nothing sets a result.
    g_Ms_Result = 0;
    platform::Beep();
    box.showForm(true);
    return g_Ms_Result;
}

// The only question here that shows all three buttons of the form, so "no" and "cancel" are
// separate choices.
int askThree(const QString& caption, const std::array<QString, 3>& lines) {
    MS_Form5& box = Forms::MS_Form5();
    box.setCaption(caption);
    for (int i = 0; i < 3; ++i) {
        box.Ms_bun[i].setCaption(lines[std::size_t(i)]);
    }
    box.はい->setCaption(QStringLiteral("はい"));
    box.キャンセル->setCaption(QStringLiteral("キャンセル"));
    box.いいえ->setCaption(QStringLiteral("いいえ"));
    for (platform::SSCommand* button : {box.はい, box.キャンセル, box.いいえ}) {
        button->setVisible(true);
    }
    g_Ms_Result = 0;
    platform::Beep();
    box.showForm(true);
    platform::DoEvents();
    // The form may have been unloaded while it was open, so it is touched again only if still
    // there. The third button is hidden so that it does not linger on the shared form.
    if (Forms::MS_Form5_Loaded()) {
        Forms::MS_Form5().いいえ->setVisible(false);
    }
    return g_Ms_Result;
}

void notifyThreeLines(const QString& caption, const std::array<QString, 3>& lines) {
    MS_Form5& box = Forms::MS_Form5();
    box.setCaption(caption);
    for (int i = 0; i < 3; ++i) {
        box.Ms_bun[i].setCaption(lines[std::size_t(i)]);
    }
    box.はい->setCaption(QStringLiteral("OK"));
    box.はい->setVisible(true);
    box.いいえ->setCaption(QStringLiteral("いいえ"));
    box.いいえ->setVisible(false);
    box.キャンセル->setCaption(QStringLiteral("キャンセル"));
    box.キャンセル->setVisible(false);
    platform::Beep();
    box.showForm(true);
}

// Puts a two-way question on the three-button form: キャンセル carries the "no" caption and the real
// いいえ button is hidden. A "no" is therefore answered through キャンセル.
int askYesNoThree(const QString& caption, const std::array<QString, 3>& lines) {
    MS_Form5& box = Forms::MS_Form5();
    box.setCaption(caption);
    for (int i = 0; i < 3; ++i) {
        box.Ms_bun[i].setCaption(lines[std::size_t(i)]);
    }
    box.はい->setCaption(QStringLiteral("はい"));
    box.はい->setVisible(true);
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    box.キャンセル->setVisible(true);
    box.いいえ->setCaption(QStringLiteral("いいえ"));
    box.いいえ->setVisible(false);
    g_Ms_Result = 0;
    platform::Beep();
    box.showForm(true);
    platform::DoEvents();
    return g_Ms_Result;
}

// A test shown in the graph takes two confirmations, any other test one. Declining the first
// question ends the matter before the second is asked, and only a 1 from each question put returns
// true.
bool askDeleteTest(bool shownTest, const QString& number, const QString& name) {
    if (shownTest &&
        ask(QStringLiteral(" 削除"),
            QStringLiteral("グラフに表示しているデータファイルを削除します。 "), QString()) != 1) {
        return false;
    }
    if (ask(QStringLiteral(" 削除"), QStringLiteral("番号 ") + number,
            QStringLiteral("名前　[　") + name + QStringLiteral("　] を削除します。〕 ")) != 1) {
        platform::DoEvents();
        return false;
    }
    return true;
}

bool mayOverwrite(bool pairExists) {
    // The question is put only when the pair exists; without one the answer is true at once and no
    // form appears.
    return !pairExists || ask(QStringLiteral(" コピー実行"),
                              QStringLiteral("コピー先に同じ名前のファイルがあります。"),
                              QStringLiteral("上書きしますか？")) == 1;
}

void notifySameFolder(bool intoChosen) {
    notify(QStringLiteral(" 警告"),
           intoChosen ? QStringLiteral("[  同じ ディレクトリ内 のファイルを指定しました  ]  ")
                      : QStringLiteral("[  同じ Dir内 のファイル指定しました　 ]  "));
}

// intoChosen turns both the first and the last line, so that the source named above and the target
// named below always fit together. The result is returned as it comes, with the cancel button
// offered.
int askCopy(bool intoChosen, const QString& numberTip, const QString& nameTip) {
    const std::array<QString, 4> lines = {
        intoChosen ? QStringLiteral("[  既存 フォルダ  ]  の ファイル名： ")
                   : QStringLiteral("[  選択 フォルダ  ]  の ファイル名： "),
        numberTip, nameTip,
        intoChosen ? QStringLiteral("を 選択フォルダにコピーします。")
                   : QStringLiteral("を 既存フォルダにコピーします。")};
    return showFourLines(QStringLiteral("コピー実行"), lines, true);
}

// Unlike in ask, the second button here is captioned as cancel, so declining means calling the
// action off rather than answering "no".
int askSaveChanges(const QString& fieldLabel) {
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(QStringLiteral("  保 存"));
    box.Ms_bun[0].setCaption(mainwindow::changeQuestion(fieldLabel));
    box.Ms_bun[1].setCaption(QString());
    box.キャンセル->setVisible(true);
    box.キャンセル->setEnabled(true);
    box.キャンセル->setCaption(QStringLiteral("キャンセル"));
    box.はい->setVisible(true);
    box.はい->setCaption(QStringLiteral("はい"));
    platform::Beep();
    box.showForm(true);
    platform::DoEvents();
    return g_Ms_Result;
}

}  // namespace storemessages
