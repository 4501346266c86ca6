#pragma once

#include <cstdint>
#include <optional>

#include "analysis/BorgMarks.h"

// The per-minute chest and leg Borg marks over both trend graphs, as the walk-window cut, the
// walk-test view and the whole-span view draw them: one pass over the protocol's slots, with
// the few points in which the three differ set by the caller.
namespace graphs {

enum class BorgMinuteLines {
    // Marks only.
    None,
    // A minute line and a bottom tick before the chest mark and again before the leg mark.
    BeforeEachMark,
    // One minute line and bottom tick per slot, between the chest and the leg mark.
    BetweenMarks,
};

struct BorgOverlayStyle {
    // Plot position of the protocol's start on the graphs.
    double shift = 0;
    BorgMinuteLines lines = BorgMinuteLines::None;
    // The orange tick on the SpO2 graph at the minutes the live test asked for Borg values.
    bool promptTicks = false;
    // Only an enabled box spreads its value over the curve.
    bool curveNeedsEnabledBox = false;
    // A disabled box draws no mark and leaves its drawn flag alone.
    bool markNeedsEnabledBox = false;
    // The side's result cells read "---" while its display is off.
    bool blankCellsWhenHidden = true;
    // The pen a chest mark is outlined with.
    std::uint32_t chestOutline = 0;
    // Slots whose walk minutes lie after an early walk stop are left out.
    bool walkStopRule = false;
};

// The slots of the shown test's protocol and window; nothing when its phases cannot be read.
std::optional<analysis::BorgLayout> shownBorgLayout();

}  // namespace graphs
