/*
 * Turns a platform code and version into the operating system record of a report.
 */
#include "reports/OsRecord.h"

namespace reports {

std::optional<OsRecord> osRecordFor(int platformCode, float version) {
    switch (platformCode) {
        case 0:
            return OsRecord{QStringLiteral("Unidentified"), 0, 0};
        case 1:
        case 2: {
            const QString family = platformCode == 1 ? QStringLiteral("Windows 95, ver. ")
                                                     : QStringLiteral("Windows NT, ver. ");
            // The name shows at most six significant digits, the field keeps the widened float:
            // 4.1f reads "4.1" in the name but is about 4.0999999 as a double.
            return OsRecord{family + QString::number(version), std::int16_t(platformCode),
                            double(version)};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace reports
