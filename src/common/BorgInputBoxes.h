#pragma once

#include <QString>
#include <array>
#include <optional>

// The per-minute Borg input boxes of the main window: three blocks of 25, the pre-walk rest
// (0..24), the walk (25..49) and the recovery (50..74).
namespace analysis {

// A phase length as a whole number of minutes, rounded with a half to the even neighbour;
// none for a text that is no number.
std::optional<int> phaseMinutes(const QString& text);

// The boxes the phase lengths open: 0 to pre (the walk-start minute included), the first walk
// boxes of the walk block and the first post boxes of the recovery block.
std::array<bool, 75> openBorgBoxes(int pre, int walk, int post);

}  // namespace analysis
