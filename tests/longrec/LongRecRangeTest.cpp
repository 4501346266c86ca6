#include <gtest/gtest.h>

#include "longrec/LongRecRange.h"

namespace {

TEST(LongRecRange, MaskInSamples) {
    const int cases[][3] = {{10, 4, 150}, {0, 4, 0}, {5, 1, 300}, {1, 0, 0}, {1, 8, 8}, {1, 24, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(longrec::maskSamples(c[0], c[1]), c[2]) << c[0] << " min at " << c[1] << " s";
    }
}

// Samples are numbered from 1 and the range reaches the sample numbered start + count, so that
// it holds count + 1 samples less the mask at both ends; the view keeps the mask.
TEST(LongRecRange, IndexesAndDurationOfTheAnalysedRange) {
    const auto whole = longrec::analysedRange(1, 7200, 0, 2);
    EXPECT_EQ(whole.first, 0);
    EXPECT_EQ(whole.last, 7200);
    EXPECT_EQ(whole.seconds, 14400);
    const auto masked = longrec::analysedRange(11, 301, 150, 4);
    EXPECT_EQ(masked.first, 160);
    EXPECT_EQ(masked.last, 161);
    EXPECT_EQ(masked.viewFirst, 10);
    EXPECT_EQ(masked.viewLast, 311);
    EXPECT_EQ(masked.seconds, 4);
}

}  // namespace
