/*
 * Derives the target rates from the age text as 220 minus the age and 40, 60 and 70 % of that; an
 * empty or "0" age is calculated as 1, giving a maximum of 219.
 */
#include "graphs/TargetHeartRate.h"

#include <cmath>

#include "common/FieldNumbers.h"

namespace graphs {

std::optional<TargetHeartRate> targetHeartRate(const QString& age) {
    TargetHeartRate rates;
    QString years = age.trimmed();
    if (years.isEmpty() || years == QStringLiteral("0")) {
        rates.ageMissing = true;
        years = QStringLiteral("1");
    }
    const std::optional<int> value = mainwindow::wholeNumber16(years);
    if (!value) {
        return std::nullopt;
    }
    // Age 25 gives 195, and from it 78, 117 and 136.
    rates.max = 220 - *value;
    // Rounded half to even in double precision: 195 x 0.7 gives 136, 165 x 0.7 gives 115.
    rates.rate40 = static_cast<int>(std::nearbyint(rates.max * 0.4));
    rates.rate60 = static_cast<int>(std::nearbyint(rates.max * 0.6));
    rates.rate70 = static_cast<int>(std::nearbyint(rates.max * 0.7));
    return rates;
}

}  // namespace graphs
