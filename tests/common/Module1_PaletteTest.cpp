/*
 * Checks the graph colours first as single entries, numbered 1 to 39, and then as the decimal
 * texts that Graph_Colour_Set writes into the program-wide variables according to g_Print_Mono.
 */
#include <gtest/gtest.h>

#include "common/Module1_Palette.h"

TEST(GraphColourSet, ColourAndMonochromeEntries) {
    struct Case {
        int entry;
        qint64 colour;  // -1: left as it was
        qint64 mono;
    };
    const Case cases[] = {
        {1, 0x0000FF, -2147483640},  // the system window-text colour, as its signed value
        {2, 0xFF0000, 0x404040},     {3, 0x008000, 0x404040},  {13, 0x0040C0, 0x808080},
        {18, 0x00FFFF, 0xC0C0C0},    {27, 0x0000FF, 0},        {30, 0x0000C0, -2147483640},
        {32, -1, 0xC0C0C0},          {33, -1, 0x808080},       {34, -1, 0x404040},
        {36, 0x000080, -2147483640}, {39, 0xC0C0C0, 0xC0C0C0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto colour = Module1::Graph_Colour(c.entry, false);
        // Only in the colour column does a negative number mean that there is no value. The
        // negative monochrome numbers are real colours and are compared as they are.
        if (c.colour < 0) {
            EXPECT_FALSE(colour.has_value());
        } else {
            EXPECT_EQ(colour, c.colour);
        }
        EXPECT_EQ(Module1::Graph_Colour(c.entry, true), c.mono);
    }
    // 0 and 40 lie just outside the range and give nothing.
    EXPECT_FALSE(Module1::Graph_Colour(0, false).has_value());
    EXPECT_FALSE(Module1::Graph_Colour(40, true).has_value());
}

TEST(GraphColourSet, WritesDecimalTextsAndKeepsGreysAfterAMonochromePrint) {
    // Emptied first, to show that a colour run does not write entry 32.
    g_Graph_Color_32 = "";
    g_Print_Mono = 0;
    Module1::Graph_Colour_Set();
    EXPECT_EQ(g_Graph_Color_01, "255");
    EXPECT_EQ(g_Graph_Color_02, "16711680");
    EXPECT_EQ(g_Graph_Color_32, "");

    g_Print_Mono = 1;
    Module1::Graph_Colour_Set();
    EXPECT_EQ(g_Graph_Color_01, "-2147483640");
    EXPECT_EQ(g_Graph_Color_32, "12632256");
    EXPECT_EQ(g_Graph_Color_38, "14737632");

    g_Print_Mono = 0;
    Module1::Graph_Colour_Set();
    // Entry 1 returns to its colour, but entries 32 to 34 have none and keep the greys of the
    // monochrome run: 12632256 is 0xC0C0C0. The result therefore depends on the earlier calls.
    EXPECT_EQ(g_Graph_Color_01, "255");
    EXPECT_EQ(g_Graph_Color_32, "12632256");
    EXPECT_EQ(g_Graph_Color_33, "8421504");
    EXPECT_EQ(g_Graph_Color_34, "4210752");
}
