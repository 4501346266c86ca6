#include <gtest/gtest.h>

#include "graphs/CompareAxisPick.h"

namespace {

TEST(CompareAxisPick, DistanceStepIsTheSmallestWhoseNinthTickReaches) {
    struct {
        int largest;
        int stepNo;
        int metres;
    } const cases[] = {{0, 1, 50},   {450, 1, 50},  {451, 2, 60},   {540, 2, 60},
                       {810, 5, 90}, {811, 6, 100}, {2000, 6, 100}, {-1, 6, 100}};
    for (const auto& c : cases) {
        const graphs::CompareAxisPick pick = graphs::distanceAxisPick(c.largest);
        EXPECT_EQ(pick.stepNo, c.stepNo) << c.largest;
        EXPECT_EQ(pick.step, c.metres) << c.largest;
    }
    EXPECT_EQ(graphs::distanceAxisPick(500).captions.join('|'),
              " 0| 60| 120| 180| 240| 300| 360| 420| 480| 540");
}

// The ninth tick must lie beyond the largest time; past 120 s the table jumps to 240 s, which
// also holds times no row covers.
TEST(CompareAxisPick, TimeStepLeavesRoomAboveTheLargest) {
    struct {
        int largest;
        int stepNo;
        int seconds;
        const char* lastCaption;
    } const cases[] = {{0, 1, 30, "4:30"},       {269, 1, 30, "4:30"},
                       {270, 2, 40, "6:00"},     {1079, 10, 120, "18:00"},
                       {1080, 11, 240, "36:00"}, {5000, 11, 240, "36:00"}};
    for (const auto& c : cases) {
        const graphs::CompareAxisPick pick = graphs::timeAxisPick(c.largest);
        EXPECT_EQ(pick.stepNo, c.stepNo) << c.largest;
        EXPECT_EQ(pick.step, c.seconds) << c.largest;
        EXPECT_EQ(pick.captions.value(9), c.lastCaption) << c.largest;
    }
    EXPECT_EQ(graphs::timeAxisPick(1080).captions.join(' '),
              "0:00 4:00 8:00 12:00 16:00 20:00 24:00 28:00 32:00 36:00");
    // 70 s: only the caption from ten minutes on has two-digit minutes.
    EXPECT_EQ(graphs::timeAxisPick(620).captions.join(' '),
              "0:00 1:10 2:20 3:30 4:40 5:50 7:00 8:10 9:20 10:30");
}

}  // namespace
