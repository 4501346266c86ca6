/*
 * Measures free space for the exports; the -1 of an unmeasurable folder makes isShortOfSpace
 * answer false whatever the need.
 */
#include "reports/FreeSpace.h"

#include <QStorageInfo>

namespace reports {

QString driveLetter(const QString& folder) {
    return folder.left(1);
}

qint64 freeBytes(const QString& folder) {
    const QStorageInfo storage(folder);
    // Counts what the current user may use, which can be below the total free.
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

bool isShortOfSpace(qint64 needBytes, qint64 freeBytes) {
    return freeBytes >= 0 && needBytes > freeBytes;
}

}  // namespace reports
