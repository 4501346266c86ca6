#pragma once

#include <QString>

namespace live {

// The lap length both walk summaries list: the parameter window's "歩行一周距離" as shown. A
// window not loaded holds the stored length, and loading it only for this would reload the
// pick lists in the middle of a save.
QString shownLapLength();

}  // namespace live
