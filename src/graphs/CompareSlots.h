#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class Drawing;
}

// The ten columns of the comparison graphs: slot 0 the shown test, slots 1 to 9 the past tests
// in loading order, each with its colour.
namespace graphs {

inline constexpr int kCompareSlots = 10;

// The column of a slot on a graph 940 units wide: 20, 120, ..., 920.
double compareSlotX(int slot);

// The fill of a slot's markers: grey for the shown test, then the palette's comparison
// entries; slot 9 takes `ninth`, the outline entry of its marker.
std::uint32_t compareSlotFill(int slot, const QString& ninth);

// A slot's swatch in the tables; a monochrome report repeats the greys of slots 1 to 4 from
// slot 5 on.
std::uint32_t compareSlotSwatch(int slot);

// The test numbers 1 to 10 across a strip under a graph, the first at `firstX`.
void drawTestNumbers(platform::Drawing& strip, double firstX);

// A short mark up from the bottom edge under each column, 3 % of `height` long.
void drawColumnFeet(platform::Drawing& graph, double height);

}  // namespace graphs
