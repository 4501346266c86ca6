/*
 * Checks at which sample the Borg marks of a walk test stand, how wide they are drawn and what
 * value each carries. One fixed test of 3, 6 and 3 minutes is laid out and its unskipped slots are
 * compared as pairs of slot and position. Widths, box texts and the value curve are checked
 * without a layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "analysis/WindowBorgMarks.h"

namespace {

// The interval must not be zero, since it divides the 180 seconds of recovery: interval 4 gives 45
// samples.
analysis::WindowBorgInputs borgMarksInputs(int interval, int shortfall = 0, int tail = 0) {
    analysis::WindowBorgInputs in;
    in.preMinutes = "3";
    in.walkMinutes = "6";
    in.postMinutes = "3";
    in.interval = interval;
    in.preRestSteps = 3;
    in.walkSteps = 6;
    in.postRestSteps = 3;
    in.preRestShortfall = shortfall;
    in.postRestSamples = 180 / interval;
    in.tailShortfall = tail;
    return in;
}

// Slot and position of each slot that gets a mark.
std::vector<std::pair<int, double>> borgMarksDrawn(const analysis::WindowBorgInputs& in) {
    std::vector<std::pair<int, double>> drawn;
    const std::optional<analysis::BorgLayout> layout = analysis::windowBorgLayout(in);
    for (const analysis::BorgSlot& s : layout->minuteSlots) {
        if (!s.skipped) {
            drawn.emplace_back(s.slot, s.position);
        }
    }
    return drawn;
}

}  // namespace

TEST(WindowBorgMarks, SlotsStandAtTheirMinutesInsideTheRecording) {
    using Drawn = std::vector<std::pair<int, double>>;
    const Drawn full{{0, 0},    {1, 60},   {2, 120},  {3, 180},  {25, 240}, {26, 300}, {27, 360},
                     {28, 420}, {29, 480}, {30, 540}, {50, 600}, {51, 660}, {52, 720}};
    EXPECT_EQ(borgMarksDrawn(borgMarksInputs(1)), full);
    EXPECT_EQ(analysis::windowBorgLayout(borgMarksInputs(1))->minuteSlots[0].length, 60);
    // Positions count samples, not seconds: slot 52 stands at 720 s, which is sample 720 / 4 =
    // 180.
    EXPECT_EQ(analysis::windowBorgLayout(borgMarksInputs(4))->minuteSlots[52].position, 180);

    // The first two rest minutes lie before the recording, the last two recovery minutes after.
    const Drawn late = borgMarksDrawn(borgMarksInputs(1, 80));
    EXPECT_EQ(late.front(), (std::pair<int, double>{2, 120}));
    const Drawn shortTail = borgMarksDrawn(borgMarksInputs(1, 0, 80));
    EXPECT_EQ(shortTail.back(), (std::pair<int, double>{50, 600}));
    EXPECT_EQ(borgMarksDrawn(borgMarksInputs(1, 0, -6)), full);
}

TEST(WindowBorgMarks, HalfWidthsFollowTheWindowLength) {
    // The base is n / 180, so 720 gives 4. A legs mark shrinks to 0.6 of that when both texts are
    // equal; "2" and "2.0" differ as text and keep 4. Small windows are widened: 90 / 180 = 0.5
    // becomes 0.9, while 106 / 180 = 0.589 stays.
    const struct {
        int n;
        QString chest, legs;
        bool legsMark;
        double width;
    } cases[] = {
        {720, "2", "2", false, 4},  {720, "2", "2", true, 2.4},
        {720, "2", "2.0", true, 4}, {360, "2", "3", false, 2},
        {180, "2", "3", true, 1},   {45, "2", "3", false, 0.9},
        {90, "2", "3", false, 0.9}, {106, "2", "3", false, 106.0 / 180},
        {45, "1", "1", true, 0.6},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(analysis::windowBorgHalfWidth(c.n, c.legsMark, c.chest, c.legs), c.width)
            << c.n << " " << c.chest.toStdString() << " " << c.legs.toStdString();
    }
}

TEST(WindowBorgMarks, BoxesAndCurves) {
    const analysis::BorgBoxReading empty = analysis::readBorgBox("  ");
    EXPECT_EQ(empty.text, "0");
    EXPECT_TRUE(empty.whiteFill);
    EXPECT_EQ(empty.value, 0);
    const analysis::BorgBoxReading half = analysis::readBorgBox("0.5");
    EXPECT_FALSE(half.whiteFill);
    EXPECT_EQ(half.value, 0.5);
    const analysis::BorgBoxReading junk = analysis::readBorgBox("1..");
    EXPECT_EQ(junk.text, "1..");
    EXPECT_EQ(junk.value, 0);

    std::vector<double> curve(2501, -1);
    // Both ends of a span are filled, so the two calls meet at sample 720, and the later one wins
    // there.
    analysis::spreadBorgValue(curve, 660, 60, 3);
    analysis::spreadBorgValue(curve, 720, 60, 4);
    EXPECT_EQ(curve[659], -1);
    EXPECT_EQ(curve[660], 3);
    EXPECT_EQ(curve[719], 3);
    EXPECT_EQ(curve[720], 4);
    EXPECT_EQ(curve[780], 4);
    EXPECT_EQ(curve[781], -1);
    // Positions beyond the curve are dropped.
    analysis::spreadBorgValue(curve, 2480, 60, 5);
    EXPECT_EQ(curve[2500], 5);
}
