#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "common/ProgramFolders.h"
#include "longrec/Form22.h"
#include "shell/Form11.h"

namespace benchsupport {

// The long-recording window in a program folder of its own with an empty data folder, the
// launcher loaded as the program loads it; the folder lives as long as the benchmark.
inline Form22& longRecWindowInOwnFolder() {
    static QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    g_Start_Dir = dir.path();
    g_Data_Folder = dir.path() + QStringLiteral("/data/");
    QDir().mkpath(g_Data_Folder);
    Forms::Form11();
    return Forms::Form22();
}

}  // namespace benchsupport
