#pragma once

#include <QLatin1Char>
#include <QString>

namespace livetest {

// One reading as the oximeter's text link sends it, on link `link`.
inline QString record(const QString& spo2, const QString& pulse, int link = 1) {
    return QStringLiteral("LINK#%1\n\nSpO2=%2 HR=%3  \n\n")
        .arg(link, 3, 10, QLatin1Char('0'))
        .arg(spo2, pulse);
}

}  // namespace livetest
