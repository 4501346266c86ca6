/*
 * Converts between a knob's top and its percent or volume. Percent grows downwards while volume
 * falls: for height 200 and top 50, percentFromKnob gives 25 and volumeFromKnob 49151 (from
 * 49151.25).
 */
#include "settings/SoundSlider.h"

#include <cmath>

namespace settings {

float knobTop(float trackHeight, int percent) {
    return trackHeight * static_cast<float>(percent) / 100.0f;
}

std::optional<int> volumeFromKnob(float trackHeight, float knobTop) {
    if (trackHeight == 0.0f) {
        return std::nullopt;
    }
    // The result lies in 0..65535 for a top between 0 and trackHeight.
    const double volume = (static_cast<double>(trackHeight) - static_cast<double>(knobTop)) *
                          65535.0 / static_cast<double>(trackHeight);
    return static_cast<int>(std::nearbyint(volume));
}

std::optional<int> percentFromKnob(float trackHeight, float knobTop) {
    if (trackHeight == 0.0f) {
        return std::nullopt;
    }
    const float share = knobTop / trackHeight;
    return static_cast<int>(std::nearbyint(static_cast<double>(share) * 100.0));
}

}  // namespace settings
