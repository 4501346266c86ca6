#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What the lap graphs over the compared tests draw: which slots, where each line breaks, the
// slots' colours and the lap speeds.
namespace graphs {

// Slots of the lap-time table: 1 to 10 the compared tests, 11 the shown test.
inline constexpr int kLapSlots = 11;
inline constexpr int kLapCount = 30;

// Seconds of a lap table text "mm分ss秒"; nothing for a lap without time (empty or 00分00秒),
// which breaks the line.
std::optional<int> lapTableSeconds(const QString& text);

// The slots one run draws. `highlight` is the marked slot (0 for none): the slots after it
// are not drawn, and with one test against the reference ("REF / 個") none before it either.
struct LapSlotRange {
    int first = 1;
    int last = kLapSlots;
    int highlight = 0;
};
LapSlotRange lapSlotRange(int cmpIndex, int refMode);

// One point of a line: its lap (1 to 30), x on the surface, and whether it starts a new piece
// (reached by a move, not joined to the point before).
struct LapPlotStep {
    int lap = 0;
    double x = 0;
    bool startsPiece = false;
};

// The points of one line over the walk, from x 20 across 1400 units for `walkSeconds`; no x
// advance without walk seconds. `seconds` holds lap t in element t; a lap of 0 seconds draws
// nothing. A lap marked in `breaks` ends the piece, so the next lap with a time starts afresh;
// lap 1 always starts one.
std::vector<LapPlotStep> lapPlotSteps(const std::array<int, 31>& seconds,
                                      const std::array<bool, 31>& breaks, int walkSeconds);

// The marker fill and the line and outline colour of a slot, from the palette.
struct LapSlotPens {
    std::uint32_t fill = 0;
    std::uint32_t pen = 0;
};
LapSlotPens lapSlotPens(int slot);

// The speed of a lap in m/min or km/h; nothing for a lap without seconds.
std::optional<double> lapSpeed(int lengthMetres, int seconds, bool metresPerMinute);

}  // namespace graphs
