#pragma once

#include <QString>

// Texts the shell's windows share.
namespace shell {

inline const QString kProgramTitle = QStringLiteral("ペディオン");
inline const QString kAlreadyRunning = QStringLiteral("すでに起動しています");

}  // namespace shell
