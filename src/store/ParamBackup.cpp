#include "store/ParamBackup.h"

#include <QFileInfo>

#include "store/AtomicFile.h"
#include "store/ParamFile.h"

namespace store {

bool backupParamFile(const QString& folder) {
    bool ok = false;
    const QByteArray bytes = readWholeFile(folder + kParamFileName, &ok);
    return ok && writeFileAtomically(folder + kParamBackupFileName, bytes);
}

bool paramBackupUsable(const QString& folder) {
    const QFileInfo backup(folder + kParamBackupFileName);
    return backup.isFile() && backup.isReadable() && backup.size() >= kParamRecordLength;
}

}  // namespace store
