/*
 * Reads numbers from scale captions and draws guide lines straight onto the graphs passed in,
 * keeping no state between calls.
 */
#include "longrec/F22GraphScale.h"

#include <cmath>

#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "platform/Colors.h"
#include "platform/VSDraw.h"

namespace longrec {

std::optional<int> scaleCaptionValue(const QString& caption) {
    bool ok = false;
    const double value = caption.trimmed().toDouble(&ok);
    if (!ok || value < -32768.5 || value > 32767.5) {
        return std::nullopt;
    }
    // Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

void levelLine(platform::VSDraw& draw, double y) {
    draw.drawLine(0, y, 0, y);
    draw.lineTo(draw.scaleWidth(), y);
    draw.drawLine(0, 0, 0, 0);
}

void eighthDivisions(platform::VSDraw& spo2, platform::VSDraw& pulse) {
    // The pulse graph's width sets the step for both graphs, so they need equal scale widths.
    const double eighth = pulse.scaleWidth() / 8;
    double x = 0;
    for (int k = 0; k <= 8; ++k) {
        for (platform::VSDraw* d : {&pulse, &spo2}) {
            d->setPenColor(live::paletteColour(g_Graph_Color_19));
            d->drawLine(x, d->scaleHeight(), x, 0);
        }
        // Drawn second to lie over the coloured line; at height 200 it runs from 200 to 190.
        for (platform::VSDraw* d : {&pulse, &spo2}) {
            d->setPenColor(platform::colour::kBlack);
            d->drawLine(x, d->scaleHeight(), x, 0.95 * d->scaleHeight());
        }
        x += eighth;
    }
}

}  // namespace longrec
