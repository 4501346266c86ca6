#pragma once

#include <QString>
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

// The palette's input, and its entries: each holds a colour number as the decimal text of its
// signed 32-bit value.
extern int g_Print_Mono;
extern QString g_Graph_Color_01;
extern QString g_Graph_Color_02;
extern QString g_Graph_Color_03;
extern QString g_Graph_Color_04;
extern QString g_Graph_Color_05;
extern QString g_Graph_Color_06;
extern QString g_Graph_Color_07;
extern QString g_Graph_Color_08;
extern QString g_Graph_Color_09;
extern QString g_Graph_Color_10;
extern QString g_Graph_Color_11;
extern QString g_Graph_Color_12;
extern QString g_Graph_Color_13;
extern QString g_Graph_Color_14;
extern QString g_Graph_Color_15;
extern QString g_Graph_Color_16;
extern QString g_Graph_Color_17;
extern QString g_Graph_Color_18;
extern QString g_Graph_Color_19;
extern QString g_Graph_Color_20;
extern QString g_Graph_Color_21;
extern QString g_Graph_Color_22;
extern QString g_Graph_Color_23;
extern QString g_Graph_Color_24;
extern QString g_Graph_Color_25;
extern QString g_Graph_Color_26;
extern QString g_Graph_Color_27;
extern QString g_Graph_Color_28;
extern QString g_Graph_Color_29;
extern QString g_Graph_Color_30;
extern QString g_Graph_Color_31;
extern QString g_Graph_Color_32;
extern QString g_Graph_Color_33;
extern QString g_Graph_Color_34;
extern QString g_Graph_Color_35;
extern QString g_Graph_Color_36;
extern QString g_Graph_Color_37;
extern QString g_Graph_Color_38;
extern QString g_Graph_Color_39;
