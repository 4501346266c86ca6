#include <gtest/gtest.h>

#include "common/LiveGraphScale.h"
#include "platform/Dora.h"

namespace {

TEST(GridLines, LastLineOnOrJustPastTheBottom) {
    const std::vector<int> spo2 = live::gridLines(600, 20, 1);
    ASSERT_EQ(spo2.size(), 30u);
    EXPECT_EQ(spo2.front(), 20);
    EXPECT_EQ(spo2.back(), 600);
    EXPECT_EQ(live::labelSpacing(30, 0.08), 31);
    const std::vector<int> pulse = live::gridLines(100, 10, 5);
    ASSERT_EQ(pulse.size(), 10u);
    EXPECT_EQ(pulse.back(), 100);
    EXPECT_EQ(live::labelSpacing(10, 0.06), 94);
    // A line just above the bottom edge is followed by one past it; the first always shows.
    EXPECT_EQ(live::gridLines(105, 20, 1).back(), 120);
    EXPECT_EQ(live::gridLines(5, 20, 1), std::vector<int>{20});
    EXPECT_FALSE(live::labelSpacing(0, 0.08));
}

// A label whose top lies within the pixels the axis caption over the strip hides is left out;
// a strip without a caption over it, or without a size yet, shows every label.
TEST(AxisLabels, TheFirstLabelIsTheFirstBelowTheTopCaption) {
    const struct {
        int spacing;
        int covered;
        int strip;
        int first;
    } cases[] = {
        {61, 16, 180, 2},  // 61 of 1000 is 10.98 px: " 98" would lie half under "100"
        {61, 16, 400, 1},  // 24.4 px: room for it
        {90, 18, 200, 1},  // exactly at the caption's foot
        {90, 19, 200, 2},  // one pixel more hides it
        {31, 16, 192, 3},  // the rows of a tall scale on a short graph
        {61, 0, 180, 1},   // no caption over the strip
        {61, 16, 0, 1},    // a strip not laid out yet
        {0, 16, 180, 1},   // no labels to space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(live::firstUncoveredLabel(c.spacing, c.covered, c.strip), c.first)
            << c.spacing << " " << c.covered << " " << c.strip;
    }
}

TEST(AxisLabels, RightAlignedInThreeCharacters) {
    EXPECT_EQ(live::axisLabel(98), " 98");
    EXPECT_EQ(live::axisLabel(100), "100");
    EXPECT_EQ(live::axisLabel(5), "  5");
    EXPECT_EQ(live::axisLabel(-2), " -2");
    EXPECT_EQ(live::borgStripLabels(0).front(), "  9");
    EXPECT_EQ(live::borgStripLabels(0).back(), "  0");
    EXPECT_EQ(live::borgStripLabels(1).front(), " 18");
    EXPECT_EQ(live::borgStripLabels(1).back(), "  0");
    EXPECT_EQ(live::borgStripLabels(3).front(), " -2");
}

TEST(AxisScales, FromTheCaptions) {
    const live::AxisScales scales = live::axisScales("100", "40", "150", " 50 ");
    EXPECT_EQ(scales.spo2Top, 100);
    EXPECT_EQ(scales.spo2Height, 600);
    EXPECT_EQ(scales.pulseTop, 150);
    EXPECT_EQ(scales.pulseHeight, 100);
    const live::AxisScales broken = live::axisScales("", "40", "150", "x");
    EXPECT_FALSE(broken.spo2Height);
    EXPECT_FALSE(broken.pulseHeight);
    EXPECT_EQ(live::paletteColour("16711680"), 0xFF0000u);
}

TEST(SampleSeconds, ReadsAsTime2NumDoes) {
    for (const char* time : {"00:00:00", "10:00:05", "23:59:59", "24:00:01", "9:05:03", " 10:00:05",
                             "10:0a:05", "1/:00:05", "", "98"}) {
        EXPECT_EQ(live::sampleSeconds(QString::fromLatin1(time)),
                  platform::dora::Time2Num(QString::fromLatin1(time)))
            << time;
    }
}

}  // namespace
