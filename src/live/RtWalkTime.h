#pragma once

#include <QString>
#include <array>
#include <optional>

// The walk-test time (rest before the walk, walk, recovery, in minutes) of a chosen patient
// file against the protocol of the settings.
namespace live {

using RtWalkTimeTexts = std::array<QString, 3>;

// The three minutes read as whole numbers; a phase that is no number is nothing.
std::array<std::optional<int>, 3> rtWalkMinutes(const RtWalkTimeTexts& texts);

// Whether the file's time differs from the setting: a pair that differs, or any text of the six
// that is no number (an empty one included).
bool rtWalkTimeDiffers(const RtWalkTimeTexts& setting, const RtWalkTimeTexts& file);

// Two digits per phase: 3, 6 and 3 minutes give "030603".
QString rtWalkTimeCode(int pre, int walk, int post);

}  // namespace live
