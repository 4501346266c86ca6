#include "store/ParamBackup.h"

#include <QFileInfo>

#include "store/AtomicFile.h"
#include "store/ParamFile.h"

namespace store {

bool backupParamFile(const QString& folder) {
    bool ok = false;
    QByteArray bytes = readWholeFile(folder + kParamFileName, &ok);
    // A PIN that the file still holds stays out of the copy; it lives in the credential store.
    blankPinField(bytes);
    return ok && writeFileAtomically(folder + kParamBackupFileName, bytes);
}

bool paramBackupUsable(const QString& folder) {
    const QFileInfo backup(folder + kParamBackupFileName);
    return backup.isFile() && backup.isReadable() && backup.size() >= kParamRecordLength;
}

}  // namespace store
