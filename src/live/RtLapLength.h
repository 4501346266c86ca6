#pragma once

#include <QString>
#include <optional>

namespace live {

// The lap length both walk summaries list: the parameter window's "歩行一周距離" as shown
// (windowText), or the stored length while the window is not loaded.
QString shownLapLength(const std::optional<QString>& windowText);

}  // namespace live
