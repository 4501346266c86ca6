#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "platform/Beep.h"
#include "settings/ParamLoad.h"
#include "settings/ParamSave.h"
#include "shell/Form11.h"
#include "store/ParamBackup.h"

using shell::skipOnFailure;

namespace {
const QString kParameterTitle = QStringLiteral(" 測定パラメータ");
}  // namespace

bool Form11::askParameterQuestion(const QString& question) {
    skipOnFailure([&question] {
        MS_Form2& box = Forms::MS_Form2();
        box.setCaption(kParameterTitle);
        box.Ms_bun[0].setCaption(question);
        box.Ms_bun[1].setCaption(QString());
        box.はい->setCaption(QStringLiteral("はい"));
        box.はい->setVisible(true);
        box.キャンセル->setCaption(QStringLiteral("いいえ"));
        box.キャンセル->setVisible(true);
        platform::Beep();
        box.showForm(true);
    });
    platform::DoEvents();
    return g_Ms_Result == 1;
}

void Form11::reportParameters(const QString& text) {
    skipOnFailure([&text] {
        MS_Form3& box = Forms::MS_Form3();
        box.setCaption(kParameterTitle);
        box.Ms_bun->setCaption(text);
        box.はい->setCaption(QStringLiteral("OK"));
        box.はい->setVisible(true);
        platform::Beep();
        box.showForm(true);
    });
    platform::DoEvents();
}

void Form11::backupParameters() {
    if (!askParameterQuestion(
            QStringLiteral("現行の測定パラメータをバックアップ値として保存します。"))) {
        return;
    }
    reportParameters(store::backupParamFile(g_Program_Folder)
                         ? QStringLiteral("保存しました。 ")
                         : QStringLiteral("バックアップ値を保存できませんでした。 "));
}

void Form11::restoreParameters() {
    if (!askParameterQuestion(
            QStringLiteral("バックアップ値を現行の測定パラメータ として取り込みます。"))) {
        return;
    }
    // Without a whole backup record nothing is restored, and the report says so rather than
    // announcing a change that did not happen.
    if (!store::paramBackupUsable(g_Program_Folder)) {
        reportParameters(QStringLiteral("バックアップ値がありません。 "));
        return;
    }
    skipOnFailure([this] { Defolt_data_Get(); });
    skipOnFailure([] { Module1::Settings_File_Put(); });
    skipOnFailure([] { Module1::Settings_File_Get(); });
    reportParameters(QStringLiteral("バックアップ値 に 変更しました。 "));
}
