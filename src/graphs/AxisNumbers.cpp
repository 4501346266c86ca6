/*
 * Spreads a run of axis numbers over a strip, using the shared g_Click_Pos as the running x
 * position, so it ends one step past the last number.
 */
#include "graphs/AxisNumbers.h"

#include <cmath>

#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "graphs/PastGraphGlobals.h"
#include "platform/VSDraw.h"

namespace graphs {

void writeAxisNumbers(platform::VSDraw& strip, int first, int last, double margin, int divisor) {
    constexpr double kAxisNumberY = 200;
    g_Click_Pos = 0;
    strip.clear();
    for (int i = first; i <= last; ++i) {
        strip.setTextColor(live::paletteColour(g_Graph_Color_36));
        strip.setTextX(g_Click_Pos);
        strip.setTextY(kAxisNumberY);
        strip.setText(QStringLiteral("%1").arg(i, 2).right(2));
        // Rounding feeds into the next step: width 1000, margin 50, divisor 9 gives 0, 106, 212,
        // 318.
        g_Click_Pos =
            static_cast<int>(std::nearbyint((strip.scaleWidth() - margin) / divisor + g_Click_Pos));
        strip.refresh();
    }
}

}  // namespace graphs
