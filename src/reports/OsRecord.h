#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace reports {

// What a report keeps of the operating system at its start: a name for people, the platform
// family and the version its export tools measure free space by.
struct OsRecord {
    QString name;
    std::int16_t platform = 0;
    double version = 0;
};

// The record for a platform code (0 unknown, 1 the Windows 95 line, 2 the NT line) and the
// version number the system gives in single precision; nothing for any other code.
std::optional<OsRecord> osRecordFor(int platformCode, float version);

}  // namespace reports
