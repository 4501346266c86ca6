/*
 * Gives the comparison graphs their shared column geometry and colours, and draws the test numbers
 * and column marks. Columns and marks both take their x from compareSlotX, and table swatches go
 * through compareSlotFill, so markers and tables agree unless a monochrome report folds the later
 * slots.
 */
#include "graphs/CompareSlots.h"

#include <array>

#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "platform/Colors.h"
#include "platform/Drawing.h"

namespace graphs {

namespace {

constexpr double kSlotsStripFont = 600;
constexpr double kSlotsStripWidth = 1000;
constexpr double kSlotsStripY = 200;
constexpr double kSlotsFootRise = 0.03;

}  // namespace

double compareSlotX(int slot) {
    return 20 + 100 * slot;
}

std::uint32_t compareSlotFill(int slot, const QString& ninth) {
    // Entry 0 belongs to slot 1; slots 0 and 9 must be handled before the lookup, since at()
    // throws outside these eight.
    const std::array<const QString*, 8> past = {
        &g_Graph_Color_17, &g_Graph_Color_18, &g_Graph_Color_21, &g_Graph_Color_22,
        &g_Graph_Color_23, &g_Graph_Color_24, &g_Graph_Color_25, &g_Graph_Color_26};
    if (slot == 0) {
        return platform::colour::kGrey;
    }
    if (slot == kCompareSlots - 1) {
        return live::paletteColour(ninth);
    }
    return live::paletteColour(*past.at(std::size_t(slot - 1)));
}

std::uint32_t compareSlotSwatch(int slot) {
    if (g_Print_Mono == 1 && slot >= 5) {
        // Slots 5 to 8 map to 1 to 4, and slot 9 wraps round to 1 again.
        return compareSlotFill((slot - 1) % 4 + 1, g_Graph_Color_27);
    }
    return compareSlotFill(slot, g_Graph_Color_27);
}

void drawTestNumbers(platform::Drawing& strip, double firstX) {
    strip.setFontSize(kSlotsStripFont);
    strip.setScaleWidth(kSlotsStripWidth);
    strip.clear();
    double x = firstX;
    for (int k = 1; k <= kCompareSlots; ++k) {
        strip.setTextColor(live::paletteColour(g_Graph_Color_36));
        strip.setTextX(x);
        strip.setTextY(kSlotsStripY);
        strip.setText(QStringLiteral("%1").arg(k, 2));
        // Needs the scale width set above; nine steps cover about 950 units.
        x += (strip.scaleWidth() - 50) / 9;
    }
}

void drawColumnFeet(platform::Drawing& graph, double height) {
    graph.setPenWidth(0);
    const double bottom = graph.scaleHeight();
    for (int i = 0; i < kCompareSlots; ++i) {
        graph.setPenColor(platform::syscolor::kWindowText);
        // The length follows the caller's height, not the surface's: 1000 gives a mark of 30.
        graph.drawLine(compareSlotX(i), bottom, compareSlotX(i), bottom - kSlotsFootRise * height);
    }
}

}  // namespace graphs
