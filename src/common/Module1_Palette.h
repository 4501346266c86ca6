#pragma once

#include <QtGlobal>
#include <optional>

namespace Module1 {

constexpr int kPaletteEntries = 39;

// The colour number of palette entry 1..39 for colour or monochrome printing; none where the
// colour palette leaves the entry as it was (entries 32 to 34), or for an entry outside 1..39.
std::optional<qint32> Graph_Colour(int entry, bool mono);
// Fills g_Graph_Color_01 .. g_Graph_Color_39 for g_Print_Mono (1 = greys for monochrome
// printing), each as the decimal text of its signed 32-bit colour number.
void Graph_Colour_Set();

}  // namespace Module1
