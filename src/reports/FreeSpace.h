#pragma once

#include <QString>

namespace reports {

// The drive letter the exports name in their shortage messages: the first character of the
// folder (on this system "/").
QString driveLetter(const QString& folder);

// Free bytes of the file system that holds the folder; -1 when it cannot be measured.
qint64 freeBytes(const QString& folder);

// A shortage is a need above the free space; exactly the need is enough. A file system that
// cannot be measured is no shortage: the write itself then tells.
bool isShortOfSpace(qint64 needBytes, qint64 freeBytes);

}  // namespace reports
