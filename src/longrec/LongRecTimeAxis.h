#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

// The two caption rows under the range graphs: the time elapsed since the start of the analysed
// range at each of its nine eighth-marks, and the clock time of the sample at each mark.
namespace longrec {

// Captions 0 to 8 (elapsed) and 9 to 17 (clock) for `count` samples from element `start` of
// `times`, taken every `interval` seconds; nothing outside intervals of 1 to 119 seconds, where
// a minute would hold no whole sample.
std::optional<std::array<QString, 18>> timeAxisLabels(qint32 interval, int start, qint32 count,
                                                      std::span<const QString> times);

}  // namespace longrec
