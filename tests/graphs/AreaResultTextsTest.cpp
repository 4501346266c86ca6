/*
 * Checks the texts of the area results, from a single percentage through the aligned caption to
 * the complete set of walk, recovery and row captions that areaResultCaptions builds from the
 * sums.
 */
#include <gtest/gtest.h>

#include "graphs/AreaResultTexts.h"

namespace {

// Trailing zeros are dropped after rounding, so 99.996 becomes 100 and 12.5 keeps one decimal.
TEST(AreaResultTexts, SharesRoundHalfUpToTwoDecimals) {
    const struct {
        double share;
        const char* text;
    } cases[] = {
        {99.996, "100"}, {12.345, "12.35"}, {33.3333, "33.33"}, {66.6666, "66.67"},
        {12.5, "12.5"},  {100, "100"},      {0.5, "0.5"},       {0.004, "0"},
        {0.005, "0.01"}, {45.2, "45.2"},    {0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphs::areaPercentText(c.share), QString::fromLatin1(c.text)) << c.share;
    }
}

// Area and share are each padded to five characters. A longer area such as 123456 widens the
// caption and is not cut.
TEST(AreaResultTexts, AreaRightAlignedInFiveAndLargeAreasWhole) {
    EXPECT_EQ(graphs::areaShareCaption(523, "45.2"), "  523 ( 45.2 % )");
    EXPECT_EQ(graphs::areaShareCaption(523, "100"), "  523 (  100 % )");
    EXPECT_EQ(graphs::areaShareCaption(0, "0"), "    0 (    0 % )");
    EXPECT_EQ(graphs::areaShareCaption(123456, "33.33"), "123456 (33.33 % )");
}

// Rows add walk and recovery and run on into the deeper bands: 10 + 15 = 25, then 25 + 5 + 10 =
// 40. Once a row holds the full area the rows below show 0, hence 0 and not 40 in the third.
// Without any deficit the shares are 0 rather than a division by zero.
TEST(AreaResultTexts, RowsAreCumulativeAndAFullRowZeroesTheDeeperOnes) {
    const struct {
        const char* name;
        graphs::AreaSums sums;
        const char* walk;
        const char* recovery;
        const char* areas[3];
        const char* shares[3];
    } cases[] = {
        {"no deficit",
         {},
         "    0 (    0 % )",
         "    0 (    0 % )",
         {"0", "0", "0"},
         {"0 %", "0 %", "0 %"}},
        {"all in the walk within range 1",
         {30, 0, {30, 0, 0}, {0, 0, 0}},
         "   30 (  100 % )",
         "    0 (    0 % )",
         {"30", "0", "0"},
         {"100 %", "0 %", "0 %"}},
        {"within range 2",
         {15, 25, {10, 5, 0}, {15, 10, 0}},
         "   15 ( 37.5 % )",
         "   25 ( 62.5 % )",
         {"25", "40", "0"},
         {"62.5 %", "100 %", "0 %"}},
        {"three bands",
         {60, 0, {30, 20, 10}, {0, 0, 0}},
         "   60 (  100 % )",
         "    0 (    0 % )",
         {"30", "50", "60"},
         {"50 %", "83.33 %", "100 %"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const graphs::AreaResultCaptions r = graphs::areaResultCaptions(c.sums);
        EXPECT_EQ(r.walk, QString::fromLatin1(c.walk));
        EXPECT_EQ(r.recovery, QString::fromLatin1(c.recovery));
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(r.rowArea[row], QString::fromLatin1(c.areas[row])) << row;
            EXPECT_EQ(r.rowShare[row], QString::fromLatin1(c.shares[row])) << row;
        }
    }
}

}  // namespace
