#pragma once

#include <QString>

// Texts the shell's windows share.
namespace shell {

inline const QString kProgramTitle = QStringLiteral("ペディオン");
inline const QString kAlreadyRunning = QStringLiteral("すでに起動しています");

// A data folder that cannot be made, above all because a file of its name stands there.
inline QString folderNotMadeText(const QString& name) {
    return QStringLiteral("データフォルダ  ") + name +
           QStringLiteral(
               "  を作成できません。\r\n\r\nプログラムフォルダに同じ名前のファイルが"
               "ないか、書き込みができるかを確認して下さい。\r\nこのままでは 測定デー"
               "タを保存できません。");
}

}  // namespace shell
