/*
 * Chooses the graph colours for colour or monochrome printing and publishes them as text in the
 * g_Graph_Color strings. Graph_Colour looks up a single entry without touching shared state, while
 * Graph_Colour_Set reads g_Print_Mono and writes the whole set through a table of pointers. A
 * change of g_Print_Mono therefore shows in the strings only after Graph_Colour_Set has run again.
 */
#include "common/Module1_Palette.h"

#include <QString>
#include <array>
#include <cstdint>

namespace Module1 {

namespace {
// No real colour can equal this mark, because the table's colours are non-negative in a 64-bit
// field.
constexpr std::int64_t kUnchanged = -1;
// The high bit marks a Windows system colour index instead of an RGB value. As a signed 32-bit
// number it is negative, -2147483640.
constexpr std::uint32_t kWindowText = 0x80000008;

struct PaletteEntry {
    std::int64_t colour;
    std::uint32_t mono;
};

// Entry 1 first; colours are 0xBBGGRR.
constexpr std::array<PaletteEntry, kPaletteEntries> kPalette{{
    {0x0000FF, kWindowText}, {0xFF0000, 0x404040},    {0x008000, 0x404040}, {0x8080FF, 0xC0C0C0},
    {0x80C0FF, 0xC0C0C0},    {0xC0C0FF, 0x808080},    {0x008080, 0x808080}, {0x00C000, 0x404040},
    {0xC0C0C0, 0x808080},    {0x80FF80, 0xE0E0E0},    {0x80C0FF, 0xC0C0C0}, {0x8080FF, 0x808080},
    {0x0040C0, 0x808080},    {0xC0FFC0, 0xC0C0C0},    {0xC0FFFF, 0xE0E0E0}, {0x80C0FF, 0xC0C0C0},
    {0xFFFFC0, 0xE0E0E0},    {0x00FFFF, 0xC0C0C0},    {0xC0C0C0, 0x808080}, {0x0000FF, 0x808080},
    {0x0080FF, 0x808080},    {0xFF00FF, 0x404040},    {0x80FF80, 0xE0E0E0}, {0x00C000, 0xC0C0C0},
    {0xFF8080, 0x808080},    {0xC0C000, 0x404040},    {0x0000FF, 0x000000}, {0x0000FF, 0x000000},
    {0x0000C0, 0x808080},    {0x0000C0, kWindowText}, {0xFF0000, 0xE0E0E0}, {kUnchanged, 0xC0C0C0},
    {kUnchanged, 0x808080},  {kUnchanged, 0x404040},  {0x000080, 0x000000}, {0x000080, kWindowText},
    {0xC0FFE0, 0xC0C0C0},    {0xE0E0E0, 0xE0E0E0},    {0xC0C0C0, 0xC0C0C0},
}};

// Entry n sits at index n - 1, as in kPalette, so both tables must keep the same order. Taking the
// addresses here is fine before the strings are constructed, as they are written only when
// Graph_Colour_Set runs.
const std::array<QString*, kPaletteEntries> kEntries{
    &g_Graph_Color_01, &g_Graph_Color_02, &g_Graph_Color_03, &g_Graph_Color_04, &g_Graph_Color_05,
    &g_Graph_Color_06, &g_Graph_Color_07, &g_Graph_Color_08, &g_Graph_Color_09, &g_Graph_Color_10,
    &g_Graph_Color_11, &g_Graph_Color_12, &g_Graph_Color_13, &g_Graph_Color_14, &g_Graph_Color_15,
    &g_Graph_Color_16, &g_Graph_Color_17, &g_Graph_Color_18, &g_Graph_Color_19, &g_Graph_Color_20,
    &g_Graph_Color_21, &g_Graph_Color_22, &g_Graph_Color_23, &g_Graph_Color_24, &g_Graph_Color_25,
    &g_Graph_Color_26, &g_Graph_Color_27, &g_Graph_Color_28, &g_Graph_Color_29, &g_Graph_Color_30,
    &g_Graph_Color_31, &g_Graph_Color_32, &g_Graph_Color_33, &g_Graph_Color_34, &g_Graph_Color_35,
    &g_Graph_Color_36, &g_Graph_Color_37, &g_Graph_Color_38, &g_Graph_Color_39};
}  // namespace

std::optional<qint32> Graph_Colour(int entry, bool mono) {
    if (entry < 1 || entry > kPaletteEntries) {
        return std::nullopt;
    }
    const PaletteEntry& e = kPalette[entry - 1];
    // Tested before the unchanged mark, so entries 32 to 34 do have a grey in monochrome: entry 32
    // gives 0xC0C0C0, or 12632256.
    if (mono) {
        return static_cast<qint32>(e.mono);
    }
    if (e.colour == kUnchanged) {
        return std::nullopt;
    }
    return static_cast<qint32>(e.colour);
}

void Graph_Colour_Set() {
    // Only 1 selects the greys; 0 and other values give the colour palette.
    const bool mono = g_Print_Mono == 1;
    for (int entry = 1; entry <= kPaletteEntries; ++entry) {
        // Entry 1 becomes "255" in colour and "-2147483640" in monochrome. Where there is no
        // colour the string is skipped, so entries 32 to 34 keep their earlier text, which may be
        // the greys of a previous monochrome call.
        if (const auto colour = Graph_Colour(entry, mono)) {
            *kEntries[entry - 1] = QString::number(*colour);
        }
    }
}

}  // namespace Module1

// Starts as colour printing.
int g_Print_Mono = 0;

// These strings are empty until they are first filled; a colour fill alone leaves entries 32 to 34
// empty.
QString g_Graph_Color_01;
QString g_Graph_Color_02;
QString g_Graph_Color_03;
QString g_Graph_Color_04;
QString g_Graph_Color_05;
QString g_Graph_Color_06;
QString g_Graph_Color_07;
QString g_Graph_Color_08;
QString g_Graph_Color_09;
QString g_Graph_Color_10;
QString g_Graph_Color_11;
QString g_Graph_Color_12;
QString g_Graph_Color_13;
QString g_Graph_Color_14;
QString g_Graph_Color_15;
QString g_Graph_Color_16;
QString g_Graph_Color_17;
QString g_Graph_Color_18;
QString g_Graph_Color_19;
QString g_Graph_Color_20;
QString g_Graph_Color_21;
QString g_Graph_Color_22;
QString g_Graph_Color_23;
QString g_Graph_Color_24;
QString g_Graph_Color_25;
QString g_Graph_Color_26;
QString g_Graph_Color_27;
QString g_Graph_Color_28;
QString g_Graph_Color_29;
QString g_Graph_Color_30;
QString g_Graph_Color_31;
QString g_Graph_Color_32;
QString g_Graph_Color_33;
QString g_Graph_Color_34;
QString g_Graph_Color_35;
QString g_Graph_Color_36;
QString g_Graph_Color_37;
QString g_Graph_Color_38;
QString g_Graph_Color_39;
