/*
 * Finds a free file name for a save by stepping the key time forward; it only looks and creates or
 * renames nothing.
 */
#include "live/RtSaveTarget.h"

#include <QFileInfo>

#include "store/TestFileNames.h"

namespace live {

RtSaveTarget rtSaveTarget(const QString& folder, const QString& patientName,
                          const QString& preRegisteredFile, const QDateTime& now) {
    RtSaveTarget target;
    target.renamedFrom = preRegisteredFile;
    QDateTime when = now;
    for (;;) {
        target.keyText = store::fileKeyText(when);
        target.baseName = store::testBaseName(patientName, target.keyText);
        if (!QFileInfo::exists(store::recordFilePath(folder, target.baseName))) {
            return target;
        }
        // Key and base name are both rebuilt from the later time, so they stay a pair.
        when = when.addSecs(1);
    }
}

}  // namespace live
