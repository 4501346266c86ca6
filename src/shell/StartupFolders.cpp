/*
 * Builds the start-up paths and creates a missing folder below the start folder.
 */
#include "shell/StartupFolders.h"

#include <QDir>

#include "platform/Dora.h"

namespace shell::startup {

Paths pathsFor(const QString& startDir) {
    return {startDir, startDir + "/", startDir + "/data/"};
}

bool ensureFolder(const QString& startDir, const QString& name) {
    if (platform::dora::DCount(startDir + "/" + name) == 0) {
        QDir(startDir).mkdir(name);
    }
    // Asks the disk, so a plain file of that name gives false.
    return QFileInfo(startDir + "/" + name).isDir();
}

}  // namespace shell::startup
