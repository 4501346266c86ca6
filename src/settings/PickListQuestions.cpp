#include "settings/PickListQuestions.h"

#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/MS_Form5.h"
#include "common/ProgramFolders.h"
#include "platform/Beep.h"
#include "settings/ParamLoadRules.h"
#include "store/ParamFile.h"

namespace settings::picklist {

QString paramFilePath() {
    return g_Program_Folder + store::kParamFileName;
}

bool askYesNo(const QString& caption, const QString& title, const QString& line) {
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(caption);
    box.Ms_bun[0].setCaption(trimmed(title));
    box.Ms_bun[1].setCaption(line);
    box.はい->setCaption(QStringLiteral("はい"));
    box.はい->show();
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    box.キャンセル->show();
    g_Ms_Result = 0;
    platform::Beep();
    box.showForm(true);
    return g_Ms_Result == 1;
}

bool askReorder(const QString& title, const QString& first, const QString& second) {
    MS_Form5& box = Forms::MS_Form5();
    box.setCaption(QStringLiteral(" 並順変更"));
    box.Ms_bun[0].setCaption(trimmed(title));
    box.Ms_bun[1].setCaption(first);
    box.Ms_bun[2].setCaption(second);
    box.はい->setCaption(QStringLiteral("はい"));
    box.はい->show();
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    box.キャンセル->show();
    box.いいえ->hide();
    g_Ms_Result = 0;
    platform::Beep();
    box.showForm(true);
    return g_Ms_Result == 1;
}

void tellListFull(const QString& title, int capacity) {
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(QStringLiteral(" 登録"));
    box.Ms_bun[0].setCaption(trimmed(title));
    box.Ms_bun[1].setCaption(
        QStringLiteral("登録できるのは %1 件までです。追加できません。").arg(capacity));
    box.はい->setCaption(QStringLiteral("OK"));
    box.はい->show();
    box.キャンセル->hide();
    platform::Beep();
    box.showForm(true);
}

}  // namespace settings::picklist
