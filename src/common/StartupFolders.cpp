#include "common/StartupFolders.h"

#include <QDir>

#include "platform/Dora.h"
#include "store/AtomicFile.h"
#include "store/TestPairFile.h"

namespace shell::startup {

Paths pathsFor(const QString& startDir) {
    return {startDir, startDir + "/", startDir + "/data/"};
}

bool ensureFolder(const QString& startDir, const QString& name) {
    if (platform::dora::DCount(startDir + "/" + name) == 0) {
        QDir(startDir).mkdir(name);
    }
    return QFileInfo(startDir + "/" + name).isDir();
}

void finishInterruptedSaves(const QString& programFolder) {
    store::removeInterruptedWrites(programFolder);
    for (const char* name : {"data", "data0", "data2"}) {
        const QString folder = programFolder + QLatin1String(name) + QLatin1Char('/');
        if (QFileInfo(folder).isDir()) {
            store::finishInterruptedPairWrites(folder);
            store::removeInterruptedWrites(folder);
        }
    }
}

}  // namespace shell::startup
