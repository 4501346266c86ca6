/*
 * Picks the speed axis for the fastest lap and writes its captions from nine equal steps.
 */
#include "graphs/LapSpeedScale.h"

#include <array>

#include "common/FieldNumbers.h"

namespace graphs {

LapSpeedScale lapSpeedScale(double fastest, bool metresPerMinute) {
    constexpr std::array<double, 3> kMetresPerMinute = {22.5, 45, 90};
    constexpr std::array<double, 3> kKilometresPerHour = {0.9, 1.8, 4.5};
    const std::array<double, 3>& series = metresPerMinute ? kMetresPerMinute : kKilometresPerHour;
    double top = series.front();
    // When no entry fits, top is left at the last one and the doubling goes on from there: 100
    // m/min ends the loop at 90, becomes 180 and gives steps of 20.
    for (const double candidate : series) {
        top = candidate;
        if (fastest <= candidate) {
            break;
        }
    }
    while (fastest > top) {
        top *= 2;
    }
    return {top, top / 9, metresPerMinute ? 1 : 2};
}

QStringList lapSpeedCaptions(const LapSpeedScale& scale) {
    QStringList captions;
    for (int k = 9; k >= 0; --k) {
        captions << mainwindow::fixedText(scale.step * k, scale.decimals);
    }
    return captions;
}

}  // namespace graphs
