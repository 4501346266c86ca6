#pragma once

#include <QString>

#include "common/ProgramFolders.h"

// The notice of a parameter save whose file could not be written.
namespace settings {

inline const QString kParamSaveFailedCaption = QStringLiteral(" 測定パラメータ");

inline QString paramSaveFailedText() {
    return QStringLiteral("測定パラメータを保存できませんでした。　保存先 ") + g_Program_Folder +
           QStringLiteral(" を確認し、保存し直して下さい。");
}

}  // namespace settings
