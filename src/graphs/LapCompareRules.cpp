/*
 * Holds the rules for drawing several tests' laps in one graph: which slots to draw, where each
 * line's points fall, and the colours and speeds. Apart from the palette globals read by
 * lapSlotPens, results depend only on the arguments.
 */
#include "graphs/LapCompareRules.h"

#include "common/FieldNumbers.h"
#include "common/LapTableRules.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "graphs/LapPlotRules.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "store/TimeText.h"

namespace graphs {

std::optional<int> lapTableSeconds(const QString& text) {
    const QString lap = store::trimBlanks(text);
    if (lapEntryEmpty(lap)) {
        return std::nullopt;
    }
    return lapEntrySeconds(lap);
}

LapSlotRange lapSlotRange(int cmpIndex, int refMode) {
    // An index outside 1 to 11 selects the default range, all slots with no highlight.
    if (cmpIndex < 1 || cmpIndex > kLapSlots) {
        return {};
    }
    // With index 4, refMode 1 gives slot 4 alone and any other mode gives slots 1 to 4.
    return {refMode == 1 ? cmpIndex : 1, cmpIndex, cmpIndex};
}

std::vector<LapPlotStep> lapPlotSteps(const std::array<int, 31>& seconds,
                                      const std::array<bool, 31>& breaks, int walkSeconds) {
    std::vector<LapPlotStep> steps;
    double x = 20;
    bool fresh = true;
    for (int lap = 1; lap <= kLapCount; ++lap) {
        const int sec = seconds.at(lap);
        if (walkSeconds != 0) {
            // x is the end of the lap: with 600 walk seconds, a first lap of 30 s lands at 20 + 70
            // = 90.
            x += lapPlotAdvance(sec, walkSeconds);
        }
        // The flag stays set through laps without time until a point is drawn. A lap of 0 seconds
        // does not break the line by itself; only `breaks` does.
        fresh = fresh || breaks.at(lap);
        if (sec == 0) {
            continue;
        }
        steps.push_back({lap, x, fresh});
        fresh = false;
    }
    return steps;
}

LapSlotPens lapSlotPens(int slot) {
    // Pointers let each call read the current palette text. Slots 9 and 10 take colours 28 and 27,
    // in that order.
    static const std::array<const QString*, 11> kFills = {&g_Graph_Color_17,
                                                          &g_Graph_Color_18,
                                                          &g_Graph_Color_21,
                                                          &g_Graph_Color_22,
                                                          &g_Graph_Color_23,
                                                          &g_Graph_Color_24,
                                                          &g_Graph_Color_25,
                                                          &g_Graph_Color_26,
                                                          &g_Graph_Color_28,
                                                          &g_Graph_Color_27,
                                                          nullptr};
    if (slot == kLapSlots) {
        return {platform::colour::kBlack, live::paletteColour(g_Graph_Color_28)};
    }
    if (slot < 1 || slot > kLapSlots) {
        return {};
    }
    return {live::paletteColour(*kFills.at(slot - 1)), platform::colour::kBlack};
}

std::optional<double> lapSpeed(int lengthMetres, int seconds, bool metresPerMinute) {
    if (seconds == 0) {
        return std::nullopt;
    }
    // For example, 30 m in 20 s is 90 m/min, or 5.4 km/h.
    const double mmin = static_cast<double>(lengthMetres) / seconds * 60;
    return metresPerMinute ? mmin : mmin * 60 / 1000;
}

}  // namespace graphs
