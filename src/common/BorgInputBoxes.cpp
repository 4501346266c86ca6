/*
 * Turns phase lengths into whole minutes and these into the table of open boxes.
 */
#include "common/BorgInputBoxes.h"

#include <algorithm>
#include <cmath>

namespace analysis {

std::optional<int> phaseMinutes(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The limit is tested before the cast, which is undefined for a double outside the int range.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 32767.0) {
        return std::nullopt;
    }
    return static_cast<int>(std::nearbyint(value));
}

std::array<bool, 75> openBorgBoxes(int pre, int walk, int post) {
    std::array<bool, 75> open{};
    const auto openRange = [&open](int first, int last) {
        // Clipping keeps the index inside the array; a length of 0 gives 25 to 24, which opens
        // nothing.
        for (int i = std::max(first, 0); i <= std::min(last, 74); ++i) {
            open[i] = true;
        }
    };
    openRange(0, pre);
    openRange(25, 24 + walk);
    openRange(50, 49 + post);
    return open;
}

}  // namespace analysis
