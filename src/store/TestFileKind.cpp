/*
 * Tells a file's kind from its trimmed test date alone; an empty or short date falls through to
 * Measured.
 */
#include "store/TestFileKind.h"

#include "store/TimeText.h"

namespace store {

TestFileKind testFileKind(const QString& testDate) {
    const QString date = trimBlanks(testDate);
    if (date == QStringLiteral("yyyy/mm/dd")) {
        return TestFileKind::PreRegistered;
    }
    if (date.size() >= 5 && date[4] == u'-') {
        return TestFileKind::RtCapture;
    }
    return TestFileKind::Measured;
}

}  // namespace store
