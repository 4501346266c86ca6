/*
 * Checks the standard lines worked out for the SpO2 and pulse-rate scales from their top and
 * bottom captions. Both scales count rows downwards from the top caption, ten rows to one percent
 * of SpO2 and one row to one beat. Grid, captions, limit lines and base line all follow from that,
 * so a changed factor shows in several tests.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "graphs/StandardLines.h"

namespace {

using graphs::LevelLine;

std::vector<int> scaleRows(int first, int last, int step) {
    std::vector<int> rows;
    for (int y = first; y <= last; y += step) {
        rows.push_back(y);
    }
    return rows;
}

QStringList scaleTexts(const std::vector<QString>& captions) {
    return QStringList(captions.begin(), captions.end());
}

TEST(ScaleStandardLines, Spo2GridAndCaptionsEveryTwoPercent) {
    const auto lines = graphs::spo2StandardLines("100", "80", {}, {}, {});
    ASSERT_TRUE(lines);
    // The height is (100 - 80) x 10 = 200, so a grid row every 20 stands for two percent.
    EXPECT_EQ(lines->scaleHeight, 200);
    EXPECT_EQ(lines->gridRows, scaleRows(20, 200, 20));
    EXPECT_EQ(lines->captionStep, 90);
    EXPECT_EQ(scaleTexts(lines->captions), QStringList({"100", " 98", " 96", " 94", " 92", " 90",
                                                        " 88", " 86", " 84", " 82", " 80"}));
    EXPECT_TRUE(lines->limitRows.empty());
    EXPECT_FALSE(lines->baseRow);
}

TEST(ScaleStandardLines, Spo2GridRunsOneLinePastAnOddBottom) {
    const auto lines = graphs::spo2StandardLines("100", "75", {}, {}, {});
    ASSERT_TRUE(lines);
    // 75 lies between two grid steps, so the rows run on to 260, which is 74 %, and 13 rows below
    // the top make 14 captions.
    EXPECT_EQ(lines->gridRows, scaleRows(20, 260, 20));
    EXPECT_EQ(lines->captions.size(), 14u);
    EXPECT_EQ(lines->captions.back(), " 74");
}

TEST(ScaleStandardLines, PulseGridAndCaptionsEveryTwentyBeats) {
    const auto lines = graphs::pulseStandardLines("150", "50", {}, {});
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->scaleHeight, 100);
    EXPECT_EQ(lines->gridRows, scaleRows(20, 100, 20));
    EXPECT_EQ(lines->captionStep, 182);
    EXPECT_EQ(scaleTexts(lines->captions), QStringList({"150", "130", "110", " 90", " 70", " 50"}));
}

TEST(ScaleStandardLines, LevelLinesAtTheirValues) {
    const auto spo2 = graphs::spo2StandardLines("100", "80", LevelLine{true, 102},
                                                LevelLine{true, 90}, LevelLine{true, 95});
    ASSERT_TRUE(spo2);
    // 102 stands for 100 %: the top edge.
    EXPECT_EQ(spo2->limitRows, (std::vector<double>{0, 100}));
    EXPECT_EQ(spo2->baseRow, 50);
    // 101 ("OFF") lies above the drawing.
    EXPECT_EQ(graphs::spo2StandardLines("100", "80", LevelLine{true, 101}, {}, {})->limitRows,
              std::vector<double>{-10});
    // The switched-off line at 130 leaves no row; 40 gives 150 - 40 = 110, below the 100 rows of
    // the scale, and is not clipped.
    const auto pulse =
        graphs::pulseStandardLines("150", "50", LevelLine{false, 130}, LevelLine{true, 40});
    ASSERT_TRUE(pulse);
    EXPECT_EQ(pulse->limitRows, std::vector<double>{110});
}

TEST(ScaleStandardLines, CaptionWithoutNumberDrawsNothing) {
    EXPECT_FALSE(graphs::spo2StandardLines("", "80", {}, {}, {}));
    EXPECT_FALSE(graphs::pulseStandardLines("150", "x", {}, {}));
}

}  // namespace
