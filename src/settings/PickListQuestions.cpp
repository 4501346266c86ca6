#include "settings/PickListQuestions.h"

#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "settings/ParamLoadRules.h"
#include "store/ParamFile.h"

namespace settings::picklist {

QString paramFilePath() {
    return g_Program_Folder + store::kParamFileName;
}

bool askYesNo(const QString& caption, const QString& title, const QString& line) {
    return messageboxes::showTwoLines(caption, {trimmed(title), line}, QStringLiteral("はい"),
                                      QStringLiteral("いいえ")) == 1;
}

bool askReorder(const QString& title, const QString& first, const QString& second) {
    // いいえ stays hidden, with the caption it is made with.
    return messageboxes::showThreeLines(QStringLiteral(" 並順変更"),
                                        {trimmed(title), first, second}, {QStringLiteral("はい")},
                                        {QStringLiteral("いいえ")},
                                        {QStringLiteral("いいえ"), false}) == 1;
}

void tellListFull(const QString& title, int capacity) {
    messageboxes::noticeTwoLines(
        QStringLiteral(" 登録"),
        {trimmed(title),
         QStringLiteral("登録できるのは %1 件までです。追加できません。").arg(capacity)},
        QStringLiteral("OK"));
}

}  // namespace settings::picklist
