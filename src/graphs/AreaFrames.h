#pragma once

#include <optional>

#include "platform/ControlArray.h"
#include "platform/Label.h"

namespace platform {
class Drawing;
}

namespace graphs {

// The integer value of an axis caption; nothing for a missing label or a caption that is no
// 16-bit number.
std::optional<int> areaCaptionNumber(const platform::ControlArray<platform::Label>& labels,
                                     int index);

struct AreaRun;

// The grid of an area-page graph: at each level of areaGridLevels a grey dotted line across the
// span and a short black tick at the left edge.
void drawAreaGrid(platform::Drawing& surface, int span, int step, int slack);

}  // namespace graphs
