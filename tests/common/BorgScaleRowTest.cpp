/*
 * Checks how the labels of a Borg scale are spread over a frame of a given width. The second
 * argument picks the ten or twenty point row, and other settings give no row. The frame is divided
 * into equal parts, the part is rounded to a whole number, and label widths and spacing follow
 * from it.
 */
#include "common/BorgScaleRow.h"

#include <gtest/gtest.h>

using mainwindow::borgScaleRow;

TEST(BorgScaleRow, TenPointScaleSpreadsTwelveValuesAndTheStar) {
    const auto row = borgScaleRow(11535, 0);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->upperShown);
    ASSERT_EQ(row->labels.size(), 13u);
    EXPECT_EQ(row->labels[0].label, 23);
    EXPECT_EQ(row->labels[11].label, 12);
    EXPECT_EQ(row->labels[12].label, 10);
    for (const auto& label : row->labels) {
        // 11535 / 14 = 823.9 rounds to 824, and 0.95 of that is 782.8. Labels follow at 1.12
        // widths, so the second starts at 100 + 876.736 = 976.736.
        EXPECT_NEAR(label.width, 782.8, 1e-3);
    }
    EXPECT_NEAR(row->labels[0].left, 100, 1e-3);
    EXPECT_NEAR(row->labels[1].left, 976.736, 1e-3);
    EXPECT_NEAR(row->labels[12].left, 10620.832, 1e-2);
    EXPECT_NEAR(row->labels[12].left + row->labels[12].width, 11403.632, 1e-2);
}

TEST(BorgScaleRow, TwentyPointScalePutsElevenToTwentyBeforeTheStar) {
    const auto row = borgScaleRow(11535, 1);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->upperShown);
    ASSERT_EQ(row->labels.size(), 23u);
    EXPECT_EQ(row->labels[12].label, 0);
    EXPECT_EQ(row->labels[21].label, 9);
    EXPECT_EQ(row->labels[22].label, 10);
    // This row uses 25 parts: 11535 / 25 = 461.4 rounds to 461, and 0.95 of that is 437.95. The
    // star starts 22 x 1.12 widths after 200, at 10991.088.
    EXPECT_NEAR(row->labels[0].width, 437.95, 1e-3);
    EXPECT_NEAR(row->labels[0].left, 200, 1e-3);
    EXPECT_GT(row->labels[12].left, row->labels[11].left);
    EXPECT_NEAR(row->labels[22].left, 10991.088, 1e-2);
    EXPECT_NEAR(row->labels[22].left + row->labels[22].width, 11429.038, 1e-2);
}

TEST(BorgScaleRow, HalvesRoundToEvenAndOtherSettingsLeaveTheRow) {
    // 7 / 14 = 0.5 and 21 / 14 = 1.5: the even neighbours 0 and 2.
    EXPECT_EQ(borgScaleRow(7, 0)->labels[0].width, 0.0f);
    EXPECT_NEAR(borgScaleRow(21, 0)->labels[0].width, 1.9, 1e-6);
    EXPECT_FALSE(borgScaleRow(11535, 2));
    EXPECT_FALSE(borgScaleRow(11535, -1));
}

TEST(BorgScaleRow, ARowOnANarrowFrameIsDrawnBackToEndInsideIt) {
    // 3765 / 14 = 268.9 -> 269; width 255.55; the star would start at 100 + 13.44 x 255.55 =
    // 3534.592 and end at 3790.142, 25.142 past the frame: every label moves back by that much.
    const auto row = borgScaleRow(3765, 0);
    ASSERT_TRUE(row);
    EXPECT_NEAR(row->labels[0].left, 100 - 25.142, 1e-2);
    EXPECT_NEAR(row->labels[12].left + row->labels[12].width, 3765, 1e-2);
    EXPECT_NEAR(row->labels[1].left - row->labels[0].left, 1.12 * 255.55, 1e-2);
}
