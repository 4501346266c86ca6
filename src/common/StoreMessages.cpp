#include "common/StoreMessages.h"

#include "platform/Clock.h"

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
