/*
 * Draws the horizontal grid of an area graph at the levels that areaGridLevels derives from the
 * surface height.
 */
#include "graphs/AreaFrames.h"
#include "graphs/AreaGrid.h"
#include "platform/Colors.h"
#include "platform/Drawing.h"

namespace graphs {

void drawAreaGrid(platform::Drawing& surface, int span, int step, int slack) {
    for (const int k : areaGridLevels(surface.scaleHeight(), step, slack)) {
        // Both pens are set on each pass, because the tick leaves the pen black and solid for the
        // next dotted line.
        surface.setPenColor(platform::colour::kGrey);
        surface.setPenStyle(platform::Drawing::Dot);
        surface.drawLine(0, k, span, k);
        surface.setPenColor(platform::colour::kBlack);
        surface.setPenStyle(platform::Drawing::Solid);
        surface.setPenWidth(0);
        surface.drawLine(0, k, 0.02 * span, k);
    }
}

}  // namespace graphs
