#include "common/StoreMessages.h"

#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MS_Form5.h"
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
    キャンセル->setCaption(QStringLiteral("いいえ"));
    はい->setVisible(true);
    キャンセル->setVisible(true);
    はい->setEnabled(true);
    キャンセル->setEnabled(true);
    platform::Beep();
    showForm(true);
    platform::DoEvents();
    return g_Ms_Result;
}

void MS_Form3::notify(const QString& caption, const QString& text) {
    setCaption(caption);
    Ms_bun->setCaption(text);
    はい->setCaption(QStringLiteral("OK"));
    はい->setVisible(true);
    platform::Beep();
    showForm(true);
    platform::DoEvents();
}

void MS_Form2::notifyTwoLines(const QString& caption, const QString& line0, const QString& line1) {
    setCaption(caption);
    Ms_bun[0].setCaption(line0);
    Ms_bun[1].setCaption(line1);
    はい->setCaption(QStringLiteral("OK"));
    はい->setVisible(true);
    キャンセル->setCaption(QStringLiteral("いいえ"));
    キャンセル->setVisible(false);
    platform::Beep();
    showForm(true);
    platform::DoEvents();
}

int MS_Form4::showFourLines(const QString& caption, const std::array<QString, 4>& lines,
                            bool withCancel) {
    setCaption(caption);
    for (int i = 0; i < 4; ++i) {
        Label1[i].setCaption(lines[std::size_t(i)]);
    }
    キャンセル->setCaption(QStringLiteral("キャンセル"));
    キャンセル->setVisible(withCancel);
    キャンセル->setEnabled(true);
    はい->setCaption(QStringLiteral("OK"));
    はい->setVisible(true);
    g_Ms_Result = 0;
    platform::Beep();
    showForm(true);
    return g_Ms_Result;
}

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

int MS_Form2::askSaveChanges(const QString& fieldLabel) {
    setCaption(QStringLiteral("  保 存"));
    Ms_bun[0].setCaption(mainwindow::changeQuestion(fieldLabel));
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

namespace storemessages {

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
    return !pairExists || ask(QStringLiteral(" コピー実行"),
                              QStringLiteral("コピー先に同じ名前のファイルがあります。"),
                              QStringLiteral("上書きしますか？")) == 1;
}

void notifySameFolder(bool intoChosen) {
    notify(QStringLiteral(" 警告"),
           intoChosen ? QStringLiteral("[  同じ ディレクトリ内 のファイルを指定しました  ]  ")
                      : QStringLiteral("[  同じ Dir内 のファイル指定しました　 ]  "));
}

int askCopy(bool intoChosen, const QString& numberTip, const QString& nameTip) {
    const std::array<QString, 4> lines = {
        intoChosen ? QStringLiteral("[  既存 フォルダ  ]  の ファイル名： ")
                   : QStringLiteral("[  選択 フォルダ  ]  の ファイル名： "),
        numberTip, nameTip,
        intoChosen ? QStringLiteral("を 選択フォルダにコピーします。")
                   : QStringLiteral("を 既存フォルダにコピーします。")};
    return showFourLines(QStringLiteral("コピー実行"), lines, true);
}

}  // namespace storemessages

int storemessages::ask(const QString& caption, const QString& line0, const QString& line1) {
    return Forms::MS_Form2().ask(caption, line0, line1);
}

void storemessages::notify(const QString& caption, const QString& text) {
    Forms::MS_Form3().notify(caption, text);
}

void storemessages::notifyTwoLines(const QString& caption, const QString& line0,
                                   const QString& line1) {
    Forms::MS_Form2().notifyTwoLines(caption, line0, line1);
}

int storemessages::showFourLines(const QString& caption, const std::array<QString, 4>& lines,
                                 bool withCancel) {
    return Forms::MS_Form4().showFourLines(caption, lines, withCancel);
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

int storemessages::askSaveChanges(const QString& fieldLabel) {
    return Forms::MS_Form2().askSaveChanges(fieldLabel);
}
