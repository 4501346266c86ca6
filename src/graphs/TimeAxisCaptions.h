#pragma once

#include <QString>
#include <array>
#include <optional>

// The nine captions under the trend graphs: the time elapsed from the start of the shown window
// at each eighth of it, as minutes and seconds for a window shorter than an hour ("12:00 秒" at
// its end) and as hours and minutes otherwise ("05:00 分").
namespace graphs {

// Captions 0 to 8 for a window of `samples` samples taken every `interval` seconds; nothing for
// an interval of 0 or less.
std::optional<std::array<QString, 9>> timeAxisCaptions(qint32 samples, qint32 interval);

}  // namespace graphs
