/*
 * Turns the distance and walk-time texts into speeds and judges whether a distance can be used,
 * with both readings left to FieldNumbers.
 */
#include "mainwindow/DistanceFieldRules.h"

#include "common/FieldNumbers.h"

namespace mainwindow::distance {

WalkSpeeds walkSpeeds(const QString& distance, const QString& walkMinutes) {
    double perMinute = 0;
    const std::optional<int> metres = wholeNumber16(distance);
    const std::optional<double> minutes = readNumber(walkMinutes);
    const std::optional<int> seconds = minutes ? wholeNumber16(*minutes * 60) : std::nullopt;
    // 450 m in 6 minutes gives 450 / 360 * 60 = 75.0 and 4.5.
    if (metres && seconds && *seconds != 0) {
        perMinute = double(*metres) / *seconds * 60;
    }
    return {fixedText(perMinute, 1), fixedText(perMinute * 60 / 1000, 1)};
}

bool distanceTaken(const QString& distance) {
    return distance.trimmed().isEmpty() || wholeNumber16(distance).has_value();
}

}  // namespace mainwindow::distance
