#pragma once

#include <optional>

#include "platform/ControlArray.h"
#include "platform/Label.h"

class Form2;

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

// The frame of the SpO2 area graph: the date caption, the lead-in and recovery bands on both
// surfaces (each drawing starts here), the vertical scale, the grid and the rest and decline
// lines.
void areaSpo2Frame(Form2& f, AreaRun& run);
// The frame of the pulse-rate graph: its vertical scale, the target rates from the age with
// their captions, the zones, the grid and the rest line; it leaves both trace pens ready.
void areaPulseFrame(Form2& f, AreaRun& run);

}  // namespace graphs
