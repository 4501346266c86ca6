#pragma once

#include <optional>

// The volume sliders of the parameter window: a knob inside a track, its top measured from the
// track's top; the knob at the top is full volume, at the bottom silence.
namespace settings {

// The knob's top for a position in percent of the track height, in single precision.
float knobTop(float trackHeight, int percent);

// The wave-out volume 0..65535 a knob gives: (H - T) x 65535 / H, to the nearest whole number
// with a half going to the even neighbour; none for a track without height.
std::optional<int> volumeFromKnob(float trackHeight, float knobTop);

// The knob's position in percent of the track height, T / H x 100, rounded as the volume is;
// none for a track without height.
std::optional<int> percentFromKnob(float trackHeight, float knobTop);

}  // namespace settings
